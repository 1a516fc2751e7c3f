#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace veltrow {

class SaveFile;

using StoredValue = std::variant<bool, int>;
using StoredValues = std::map<std::string, StoredValue>;

/// The saved booleans and integers. They live in memory; commit() puts a frame's writes on disk together.
class Store {
public:
    /// Frames between two attempts at a write that failed.
    static constexpr int kRetryFrames = 60;

    /// An empty path keeps nothing beyond the run.
    explicit Store(std::string path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// A value stored as the other type is converted.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::optional<StoredValue> find(const std::string& key) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void set(const std::string& key, StoredValue value);

    /// Called once a frame. A write that fails is reported once and tried again until it succeeds.
    void commit();

private:
    void load();
    void write();

    std::string path_; ///< Empty when nothing may be written.
    std::unique_ptr<SaveFile> file_;
    StoredValues values_;
    StoredValues unsaved_;
    bool failing_ = false;
    int framesToRetry_ = 0;
};

/// The running engine's store.
Store& store();

} // namespace veltrow
