#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// One speech balloon on the actor showing `textId`; the task is itself the balloon's
// description (`offset`, `style`, `tipSide`, `labelWidth`, ...). By default it waits for the
// player's click, with the level's click prompt shown after 1500 ms; with `needsClick` false it
// hides after `duration`. Questions (`msgType` "ok", "yesno", "optionList", "option", "input")
// wait for an answer and cannot be skipped; a `keepOpen` balloon stays after the task.
class MessageTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    void skip() override;
    bool click() override;
    static void bind(core::ClassBuilder<MessageTask>&) {}

private:
    bool needsClick() const;
    bool keepOpen() const;
    bool hasBalloon() const;
    void hideBalloon();
    void hidePrompt();

    core::ObjectRef balloon_;
    bool questions_ = false;
};

}  // namespace atelier::game
