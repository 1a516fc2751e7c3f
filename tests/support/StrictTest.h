#pragma once

#include "harness/Recorder.h"
#include "harness/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace veltrow {

/// The base of our fixtures: any logged problem that the test does not claim fails it.
class StrictTest : public testing::Test {
protected:
    ~StrictTest() override;

    /// Claims the problems logged so far: there must be exactly one, and it must contain `text`.
    void expectProblem(const std::string& text);
    /// Claims and returns the problems logged so far.
    std::vector<std::string> takeProblems() { return events.takeProblems(); }

    Recorder events;
    TempFolder folder;
};

} // namespace veltrow
