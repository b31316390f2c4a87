/*
 * Builds the download dialog's node tree and drives it by polling the platform. description
 * returns the setup, init looks up the named nodes and wires the buttons, onShow fits the sizes to
 * the texts, and the tick asks the `Brim` functions how the download stands. Node names in the
 * setup must match the ones init looks up, since the later methods reach the nodes through those
 * fields. Starting the download is a separate call to begin, which init and onShow do not make.
 */
#include "game/dialogs/DataDownloadDialog.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/YesNoDialog.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/Label.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

constexpr double kNormalColour = 145235;
constexpr double kErrorColour = 10888622;
// Width of the bar's back and the reach of its fill at full progress, so both have to use this one
// value.
constexpr double kBarWidth = 1000;

}  // namespace

TablePtr DataDownloadDialog::description(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    const TablePtr status = withPreset(setups ? setups->get("txt_number_small") : Value(),
                                       {{"class", "Label"}, {"name", "progress"}, {"textSize", 38}, {"align", "center"}, {"anchor", "top"}, {"wordWrap", true},
                                        {"maxWidth", 1000}, {"textId", "DATA_DOWNLOAD_DL_PROGRESS"}, {"color0", kNormalColour}, {"alpha", 0.5}, {"y", 60}});
    // The fill starts at width 0, anchored left at x -500, the left edge of the centred back.
    // Setting its width therefore grows it to the right, up to x 500.
    const Value progress(Table::of(
        {{"class", "GameNode"},
         {"name", "PROGRESS_NODE"},
         {"children", Table::list({Value(Table::of({{"class", "BorderSprite"}, {"name", "progressBarBack"}, {"image", "images/game_scene/progressbar_fix"},
                                                    {"border", 22}, {"width", kBarWidth}, {"height", 44}, {"anchor", "center"}})),
                                   Value(Table::of({{"class", "BorderSprite"}, {"name", "progressBar"}, {"image", "images/game_scene/progressbar_fix_fill"},
                                                    {"border", 22}, {"width", 0}, {"height", 44}, {"anchor", "left"}, {"x", -kBarWidth / 2}})),
                                   Value(status)})}}));
    const TablePtr frame = yesNoFrame(rt, "DATA_DOWNLOAD_DOWNLOADING", "DATA_DOWNLOAD_REST_OF_LEVELS", {progress},
                                      {Value(frameButton(rt, "cancelButton", "images/gui/common_components/btn_rect_purple", -300, 500, "cancelButton_label", "BTN_CANCEL")),
                                       Value(frameButton(rt, "waitButton", "images/gui/common_components/btn_rect_green", 300, 500, "waitButton_label", "BTN_OK"))});
    return Table::of({{"class", "DataDownloadDialog"}, {"minWidth", 1400}, {"minHeight", 650}, {"autoCenter", true}, {"scale", 1},
                      {"doDarkenBackground", true}, {"modal", true}, {"children", Table::list({Value(frame)})}});
}

void DataDownloadDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    // The tick reads this global back each time, so changing it changes how far the fill reaches.
    runtime().setGlobal(n::dlProgressBarWidth, Value(kBarWidth));
    dialogNode = childValue(*this, "DIALOG_NODE");
    dialog = childValue(*this, "DIALOG");
    headerShadow = childValue(*this, "HEADER_SHADOW");
    header = childValue(*this, "HEADER");
    messageBox = childValue(*this, "MESSAGE_BOX");
    message = childValue(*this, "MESSAGE");
    progressNode = childValue(*this, "PROGRESS_NODE");
    progressLabel = childValue(*this, "progress");
    progressBar = childValue(*this, "progressBar");
    cancelButton = childValue(*this, "cancelButton");
    waitButton = childValue(*this, "waitButton");
    // The handlers hold a reference and cast it at each click, so a click does nothing if the cast
    // no longer gives a dialog.
    const core::ObjectRef self = ref();
    for (const Value& b : {cancelButton, waitButton}) {
        if (auto* button = b.as<host::GameNode>()) {
            button->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
                if (auto* d = self.as<DataDownloadDialog>()) d->cancel();
                return {true};
            })));
        }
    }
}

void DataDownloadDialog::onShow() {
    auto* node = progressNode.as<host::GameNode>();
    const auto* label = progressLabel.as<host::GameNode>();
    // Room for the bar and its gaps plus the label: a label 40 high gives a node of 140 and passes
    // 520 to sizeToTexts. A missing label counts as 0.
    const double nodeHeight = 100 + (label ? label->height() : 0);
    if (node) node->setHeight(nodeHeight);
    sizeToTexts(*this, 380 + nodeHeight, {cancelButton.as<host::GameNode>(), waitButton.as<host::GameNode>()});
    // The progress sits under the message, not in the middle of the box.
    const auto* text = message.as<host::GameNode>();
    // Both positions follow the message's height: at 200 the message goes to y 150 and the
    // progress node to 270.
    if (auto* m = message.as<host::GameNode>()) m->setY(m->height() / 2 + 50);
    if (node && text) node->setY(text->height() + 70);
}

// Asks a yes-or-no question of the `Brim` function with that name; the first result counts by its
// truth value.
bool DataDownloadDialog::platform(const char* function) {
    return core::first(runtime().call(runtime().path(std::string("Brim.") + function), {Value("")})).truthy();
}

void DataDownloadDialog::begin() {
    // A running download is left alone, so calling begin again, or from a reopened dialog, does
    // not trigger a second one.
    if (!platform("secondaryArchiveDownloadInProgress")) runtime().call(runtime().path("Brim.triggerSecondaryArchiveDownload"), {});
}

// The opener's hooks are not run on this path; they belong to a finished download.
void DataDownloadDialog::cancel() {
    runtime().call(runtime().path("Brim.cancelSecondaryArchiveDownload"), {});
    close();
}

// Changes text, opacity and colour together; the tick's last branch undoes all three once no
// problem is reported. Does nothing if the label is missing or is not a Label.
void DataDownloadDialog::setError(const std::string& text) {
    auto* label = dynamic_cast<host::Label*>(progressLabel.as<host::GameNode>());
    if (!label) return;
    label->setText(text);
    label->setAlpha(1);
    label->setLayerColor(0, Value(kErrorColour));
}

void DataDownloadDialog::runOnce(const core::Str& key) {
    const Value hook = rawget(key);
    // Cleared before the call, so a hook that gets back here does not run twice, and a new hook it
    // sets under the same key is kept. Values other than functions and tables are dropped without
    // a call.
    rawset(key, Value());
    if (hook.isFunction() || hook.isTable()) runtime().call(hook, {});
}

// Runs the closing hook only; the tick runs the finished hook before it comes here.
void DataDownloadDialog::successCloseDlg() {
    runOnce(n::on_successCloseDwnDlg);
    close();
}

void DataDownloadDialog::onTick(double /*dt*/) {
    core::Runtime& rt = runtime();
    // Without this check, a download that finishes after the dialog was closed would still run the
    // opener's hooks.
    if (isClosed()) return;
    if (platform("secondaryArchiveDownloadFinished")) {
        runOnce(n::on_finishedDwnDlg);
        successCloseDlg();
        return;
    }
    // Progress is a fraction: 0.25 gives a fill of 250 out of 1000. A result that is not a number
    // counts as 0.
    const double done = core::first(rt.call(rt.path("Brim.secondaryArchiveDownloadProgress"), {})).asNumber(0);
    if (auto* bar = progressBar.as<host::GameNode>()) bar->setWidth(done * rt.global(n::dlProgressBarWidth).asNumber(kBarWidth));
    // The order sets the priority: lack of space hides an unstable connection, which hides a
    // failure. The state is asked again at each tick, so a message goes away by itself when its
    // cause does.
    if (platform("secondaryArchiveDownloadInsufficientSpace")) {
        const Value needed = core::first(rt.call(rt.path("Brim.secondaryArchiveDownloadExtraSpaceNeededMB"), {}));
        setError(host::formatText(textOf(rt, "DATA_DOWNLOAD_FULL_MSG"), {needed}));
    } else if (platform("secondaryArchiveDownloadUnstable")) {
        setError(textOf(rt, "DATA_DOWNLOAD_UNSTABLE_CONNECTION"));
    } else if (platform("secondaryArchiveDownloadFailed")) {
        setError(textOf(rt, "DATA_DOWNLOAD_FAILED"));
    } else if (auto* label = dynamic_cast<host::Label*>(progressLabel.as<host::GameNode>())) {
        // setError replaced the text itself, so the text id has to be set again along with the
        // look.
        label->setTextId(core::Str("DATA_DOWNLOAD_DL_PROGRESS"));
        label->setAlpha(0.5);
        label->setLayerColor(0, Value(kNormalColour));
    }
}

void DataDownloadDialog::bind(core::ClassBuilder<DataDownloadDialog>& b) {
    using T = DataDownloadDialog;
    b.field<&T::dialogNode>("dialogNode");
    b.field<&T::dialog>("dialog");
    b.field<&T::headerShadow>("headerShadow");
    b.field<&T::header>("header");
    b.field<&T::messageBox>("messageBox");
    b.field<&T::message>("message");
    b.field<&T::progressNode>("progressNode");
    b.field<&T::progressLabel>("progressLabel");
    b.field<&T::progressBar>("progressBar");
    b.field<&T::cancelButton>("cancelButton");
    b.field<&T::waitButton>("waitButton");
    b.method<&T::begin>("begin");
    b.method<&T::cancel>("cancel");
    b.method<&T::setError>("setError");
    b.method<&T::successCloseDlg>("successCloseDlg");
}

}  // namespace atelier::game
