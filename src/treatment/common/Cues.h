#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

// How the mini-games talk to the child: hints, rewards and sounds.

/// The bobbing hand over the next tool.
void pointAt(const Node& tool);
/// The pointing hand, in place of every other hint.
void hintTap(const Node& node);
/// Arrows with a moving hand.
void hintRubUpDown(const Node& beside);
void hintRubSideways(const Node& above);
void hintPullDown(const Node& node);

/// The pulsing ring on a target.
void ring(const Node& target);
void ring(const NodeList& targets);
void removeRing(const Node& target);
/// Removes bobbing hands, arrows and rings, but not the pointing hand.
void clearHints();

/// The sparkle and chime of something finished.
void burst(const Node& node);
/// The tick on a tool that has done its job.
void tick(Node& tool);
/// The patient says ouch.
void cry();

void playSound(std::string_view name);
/// For a sound that comes with every move of the finger: plays it at most every 0.3 s.
void playWorkSound(std::string_view name);
void startLoop(std::string_view name);
void stopLoop(std::string_view name);
/// `playSound` as a step of a sequence.
Owned<Action> sound(std::string_view name);

/// Something that goes wrong appears softly: blood fades in, a crack grows.
void fadeIn(Node& node);
void growIn(Node& node);

} // namespace veltrow
