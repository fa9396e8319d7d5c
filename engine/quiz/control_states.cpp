// SPDX-License-Identifier: MIT
#include "engine/quiz/control_states.h"

#include <optional>

namespace {

using Switch = std::optional<bool>; // nullopt: the set leaves it as it is

// One switch per element's enabled state; a nullopt switch leaves that element as it is, so a set
// can change only part of the window.
struct ControlSet {
    Switch answerBox, questionBox, answerButton, nextButton;
    Switch startMenu, resetScoreMenu, restartMenu, endMenu;
    Switch practiceMenus; // Practise Mistakes and Due Words start a round: only between tests
};

// Between tests: boxes and both buttons off; Start, Reset Score and the practice entries on;
// Restart and End off.
constexpr ControlSet kIdle{false, false, false, false, true, true, false, false, true};
// A test under way: both boxes and Answer on, Next off; Start, Reset Score and the practice
// entries off; Restart and End on.
constexpr ControlSet kTestStarted{true, true, true, false, false, false, true, true, false};
// Only Answer goes off and Next on; everything else keeps the state the set before it left,
// normally kTestStarted.
constexpr ControlSet kAnswered{std::nullopt, std::nullopt, false, true,        std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt, std::nullopt};

} // namespace

void ApplyControlState(WindowOps &windows, ControlState set)
{
    // Any value other than Idle and TestStarted falls through to kAnswered.
    const ControlSet &s = set == ControlState::Idle          ? kIdle
                          : set == ControlState::TestStarted ? kTestStarted
                                                             : kAnswered;
    // Practise Mistakes and Practise Due Words share one switch, so they are always enabled or
    // disabled together.
    const std::pair<Element, Switch> switches[] = {
        {Element::AnswerBox, s.answerBox},       {Element::QuestionBox, s.questionBox},
        {Element::AnswerButton, s.answerButton}, {Element::NextButton, s.nextButton},
        {Element::StartMenu, s.startMenu},       {Element::ResetScoreMenu, s.resetScoreMenu},
        {Element::RestartMenu, s.restartMenu},   {Element::EndMenu, s.endMenu},
        {Element::PractiseMistakesMenu, s.practiceMenus}, {Element::PractiseDueWordsMenu, s.practiceMenus},
    };
    // Elements are set in the array's order, and an element whose switch is nullopt gets no call
    // at all.
    for (const auto &[element, on] : switches)
        if (on)
            windows.setElementEnabled(element, *on);
}
