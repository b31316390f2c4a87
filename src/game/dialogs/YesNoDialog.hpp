#pragma once

#include <vector>

#include "host/scenes/YesNoDialog.hpp"

namespace atelier::game {

// The common question dialog "yes_no": a header, a message box and the No and Yes buttons; as
// a question, a one-button notice (OK) or a one-button waiting notice (Cancel), with an optional
// speech arrow on one of its edges. It grows to its texts when shown.
class YesNoDialog : public host::YesNoDialog {
public:
    using host::YesNoDialog::YesNoDialog;

    core::Value dialogNode, dialog, headerShadow, header, messageBox, message, buttonNo, buttonYes, arrow;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void setupOkDialog();
    void setupWaitingForServerDialog();
    void setupArrow(const core::Value& side);

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<YesNoDialog>& b);

private:
    void centreYesButton(const char* captionId);
};

// The frame the yes/no dialog shares with the download dialogs: "DIALOG_NODE" holding the
// bordered panel "DIALOG" with "HEADER_SHADOW", "HEADER" (showing `headerId` when given),
// "MESSAGE_BOX" with "MESSAGE" (`messageId`) and the parts given for the box, then the buttons.
core::TablePtr yesNoFrame(core::Runtime& rt, const char* headerId, const char* messageId, std::initializer_list<core::Value> inBox,
                          std::initializer_list<core::Value> buttons);
// A button of that frame, 125 high, with its caption.
core::TablePtr frameButton(core::Runtime& rt, const char* name, const char* image, double x, double width, const char* captionName, const char* captionId);

// Sizes a dialog of the yes/no frame to its texts: the panel "DIALOG" becomes the message's and
// the header's height plus `extra` high (380, and the progress node's height in the download
// dialog), centred on the dialog's place, with the header, the message box and the buttons
// placed on it. Gives the new height.
double sizeToTexts(host::GameNode& dialogRoot, double extra, const std::vector<host::GameNode*>& buttons);

}  // namespace atelier::game
