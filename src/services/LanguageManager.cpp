/*
 * Turns a chosen language into a loaded set of text records and answers lookups from them. Each
 * change settles the language, tells the host whether it is Chinese, then replaces all the
 * records, so texts fetched earlier stay in the old language until they are asked for again.
 */
#include "services/LanguageManager.h"

#include "bridge/SDKManager.h"
#include "engine/files/PropertyList.h"
#include "engine/scene/Node.h"

#include <array>

namespace veltrow {

namespace {

/// The word in the name of each language's text file, by `LANGUAGE_TYPE`.
constexpr std::array kFileWords{"",          "zhongwen", "yingyu",  "alaboyu", "putaoyayu",
                                "xibanyayu", "yuenanyu", "yinniyu", "eyu",     "fayu",
                                "hanyu",     "riyu",     "taiyu",   "deyu"};

// Only the start of the host's answer counts: "zh-CN" gives Chinese, and everything without that
// prefix, such as "fr", gives English.
LANGUAGE_TYPE deviceLanguage() {
    const bool chinese = SDKManager::getInstance().getLanguage().starts_with("zh");
    return chinese ? LANGUAGE_TYPE::Chinese : LANGUAGE_TYPE::English;
}

} // namespace

LanguageManager& LanguageManager::getInstance() {
    static LanguageManager instance;
    return instance;
}

LanguageManager::LanguageManager() {
    setCurrentLanguage(LANGUAGE_TYPE::Chinese);
}

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    // Resolved before it is stored, because `isChinese` and `readLanguage` below both work from
    // `language_`.
    language_ = language == LANGUAGE_TYPE::Automatic ? deviceLanguage() : language;
    SDKManager::getInstance().ChangeLanguage(isChinese());
    readLanguage();
}

void LanguageManager::showCurrentChild(const Node& variants) const {
    for (Node& variant : variants.children()) {
        variant.setVisible(variant.tag() == static_cast<int>(language_));
    }
}

std::string LanguageManager::getInfo(const std::string& id, const std::string& key) const {
    for (const Value& record : records_.items()) {
        if (record["id"].text() == id) {
            return record[key].text();
        }
    }
    return {};
}

void LanguageManager::readLanguage() {
    const auto index = static_cast<std::size_t>(language_);
    // English, number 2, loads "language/language_yingyu.xml". The bound keeps a number outside
    // the table from indexing past its end.
    const std::string word = index < kFileWords.size() ? kFileWords[index] : "";
    records_ = readPropertyList("language/language_" + word + ".xml");
}

} // namespace veltrow
