/*
 * Answers reads from memory and collects changes in a second map until commit() writes them. That
 * map is emptied only after a successful write, so a failed one loses nothing and later changes
 * join it. The destructor makes a last attempt without waiting for the retry count.
 */
#include "engine/store/Store.h"

#include "engine/Log.h"
#include "engine/store/SaveFile.h"

#include <filesystem>

namespace veltrow {

namespace {

namespace fs = std::filesystem;

/// Renames the file to a name that is not taken yet, and returns that name.
std::optional<std::string> moveAside(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::string aside = path + ".unreadable";
    // The first file set aside ends in ".unreadable", the next in ".unreadable-2", then "-3", so
    // earlier ones are not overwritten.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = path + ".unreadable-" + std::to_string(copy);
    }
    fs::rename(path, aside, error);
    if (error) {
        return std::nullopt;
    }
    // A journal left behind would be played back into the next save.
    fs::rename(path + "-journal", aside + "-journal", error);
    return aside;
}

} // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (fs::exists(path_, error)) {
        load();
    }
}

Store::~Store() {
    write();
}

void Store::load() {
    try {
        // The SaveFile is a temporary, closed before the handler runs, so the file is no longer
        // open here when it is moved.
        values_ = SaveFile(path_).read();
    } catch (const SaveFile::Error& error) {
        const std::string problem = "cannot read the save " + path_ + " (" + error.what() + "); ";
        // A busy file is left in place, since another process is using it.
        if (const auto aside = error.busy ? std::nullopt : moveAside(path_)) {
            logProblem(problem + "moved it to " + *aside);
        } else {
            // Writing now would put a new game over progress that we have not seen.
            logProblem(problem + "this run will not be saved");
            path_.clear();
        }
    }
}

std::optional<StoredValue> Store::find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

int Store::getInt(const std::string& key, int fallback) const {
    // The lambda takes an int, so a stored true comes back as 1; getBool() relies on this and
    // reads any number but 0 as true.
    return std::visit([](int value) { return value; }, find(key).value_or(fallback));
}

void Store::set(const std::string& key, StoredValue value) {
    // The comparison covers the type as well: setting 1 over true is a change and gets saved, and
    // so is the first value of a key.
    if (find(key) != value) {
        values_[key] = unsaved_[key] = value;
    }
}

void Store::commit() {
    // After a failure the count starts at 60 and drops by one a call, so the 60th commit tries
    // again.
    if (!failing_ || --framesToRetry_ <= 0) {
        write();
    }
}

void Store::write() {
    if (unsaved_.empty() || path_.empty()) {
        return;
    }
    try {
        if (!file_) {
            file_ = std::make_unique<SaveFile>(path_);
        }
        file_->write(unsaved_);
        unsaved_.clear();
        failing_ = false;
    } catch (const SaveFile::Error& error) {
        // Logged for the first failure of a row; a successful write clears the flag, and the next
        // failure is logged anew.
        if (!failing_) {
            logProblem("cannot write the save " + path_ + " (" + error.what() + "); will try again");
        }
        file_.reset(); // Closing rolls the transaction back.
        failing_ = true;
        framesToRetry_ = kRetryFrames;
    }
}

} // namespace veltrow
