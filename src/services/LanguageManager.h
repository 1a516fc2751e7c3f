#pragma once

#include "engine/files/Value.h"

#include <string>

namespace veltrow {

class Node;

enum class LANGUAGE_TYPE {
    Automatic = 0,
    Chinese = 1,
    English = 2,
    Arabic = 3,
    Portuguese = 4,
    Spanish = 5,
    Vietnamese = 6,
    Indonesian = 7,
    Russian = 8,
    French = 9,
    Korean = 10,
    Japanese = 11,
    Thai = 12,
    German = 13,
};

/// Holds the current language and its texts.
class LanguageManager {
public:
    static LanguageManager& getInstance();

    /// Never `Automatic`.
    LANGUAGE_TYPE getCurrentLanguage() const { return language_; }
    /// Views with art per language show the Chinese art when this holds and the English art otherwise.
    bool isChinese() const { return language_ == LANGUAGE_TYPE::Chinese; }
    /// Of a node's children, tagged by language, shows that of the current one alone.
    void showCurrentChild(const Node& variants) const;
    /// `Automatic` asks the host for the device's language.
    void setCurrentLanguage(LANGUAGE_TYPE language);

    /// The value under `key` of the first record with that id; empty if there is none.
    std::string getInfo(const std::string& id, const std::string& key = "info") const;
    void readLanguage();

    /// Whether the language was changed since the last curtain.
    bool getIsXiuGai() const { return isXiuGai_; }
    void setIsXiuGai(bool changed) { isXiuGai_ = changed; }

private:
    LanguageManager();

    LANGUAGE_TYPE language_ = LANGUAGE_TYPE::Chinese;
    Value records_;
    bool isXiuGai_ = false;
};

} // namespace veltrow
