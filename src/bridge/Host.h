#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltrow {

/// One request to the host: a method, by its name and its signature in Java's notation.
struct HostCall {
    static constexpr std::string_view kPlain = "()V";
    static constexpr std::string_view kReturnsText = "()Ljava/lang/String;";
    static constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";

    std::string_view method;
    std::string_view signature = kPlain;
    /// The argument of a `kTakesText` method, in UTF-8.
    std::string_view text;
};

/// The application around the game: advertisements, store and policy pages, the exit.
/// It answers later, through `deliverHostCallback`, on the game's thread.
class Host {
public:
    virtual ~Host() = default;

    /// The method's result, empty if it has none; nothing if the host lacks the method.
    virtual std::optional<std::string> call(const HostCall& request) = 0;
};

/// Null, as at the start, stands for a host that lacks every method. The caller keeps the host alive.
void setHost(Host* host);

/// Traces the request and hands it to the host.
std::optional<std::string> callHost(const HostCall& request);

} // namespace veltrow
