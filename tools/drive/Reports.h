#pragma once

#include <string>

// The replies of the driver's commands that only look.

namespace veltrow {

class HeadlessGame;
class Reply;

void reportTree(HeadlessGame& game, Reply& reply);
void reportEvents(HeadlessGame& game, Reply& reply);
void reportSaved(const std::string& key, Reply& reply);
void reportStats(HeadlessGame& game, Reply& reply);

} // namespace veltrow
