#pragma once

#include "core/Bind.hpp"
#include "game/objects/WorkObject.hpp"
#include "game/products/productNames.hpp"
#include "host/products/IngredientButton.hpp"

namespace atelier::host {
class Tray;
}

namespace atelier::game {

// The game's product button: the engine's product source (stock, states, pictures) with the
// work protocol and what the game decides around it: whether a worker may take the product
// (stock, prerequisite, tray room, state), the product in making on the tray, the commit at the
// end of the work (plain, compound, through a product minigame), the return of a product from
// the tray, and the prepare, decay and inactive animations.
//
// A button can feed another button (its notify object) instead of the tray: every operation
// that consults it asks the notify object's `notify_` operation first (`askNotify`); an answer
// of nothing leaves the decision to this button. Timed, workstation and grouped buttons derive
// from this class and override the operations below.
class IngredientButton : public WorkObject<host::IngredientButton> {
public:
    using WorkObject::WorkObject;

    void init(const core::TablePtr& setup) override;

    // --- level hooks ---
    void onLevelInitialized() override;
    void onProductsInitialized() override;

    // --- names and position ---
    virtual core::Value getProductGlobalPositionCenter();
    // The product name in a picture name ("button#s1r_prepare" gives "#s1r"); nothing given
    // means the button's own picture.
    virtual core::Str getIngredientNameFromResource(const core::Value& resourceName);
    virtual core::Value getNotifyObject(const core::Value& actor);

    // --- animations the engine asks for ---
    virtual void onStartPreparing();
    virtual void doAvailableBlink();
    virtual void doAttentionBlink();
    virtual void onDecay();
    virtual void onDeactivate();
    // Shows the frame of a progress from 0 to 1 on a button of several frames; a progress of 1
    // shows the last frame, as no frame index reaches the frame count.
    void setProgressFrame(double progress);

    // --- click and work ---
    core::Value onClick() override;
    bool hasWorkAvailableFor(const core::Value& actor) override;
    bool allowWork(const core::Value& actor) override;
    virtual bool allowIngredientWork(const core::Value& actor);
    virtual core::Value onWorkStart_doNotify(const core::Value& task);
    core::Value onWorkStart(const core::Value& task) override;
    virtual void startIngredient(const core::Value& task);
    virtual bool checkTrayAvailable(const core::Value& task);
    virtual core::Value onWorkUpdate(const core::Value& task, double dt);
    virtual core::Value onWorkFinish_doNotify(const core::Value& task);
    void onWorkFinish(const core::Value& task) override;

    // --- commit ---
    virtual core::Value onIngredientFinished(const core::Value& task);
    virtual void startMiniGameFromFinish(const core::Value& task, const core::Value& tray, const core::Value& name, const core::Value& position,
                                         const core::Value& minigameId, const core::Value& minigamePosition, const core::Value& minigameAnchor);
    virtual core::Value onCommit(const core::Value& task, const core::Value& name, const core::Value& x, const core::Value& y,
                                 const core::Value& isLast);
    virtual void defaultOnCommit(const core::Value& name, const core::Value& x, const core::Value& y);

    // --- tray removal and stock ---
    // Whether the removal was handled, and false: the level then still offers it to its event.
    virtual core::Values onRemoveProductFromTray(const core::Value& tray, const core::Value& product);
    virtual bool handleRemoveProductFromTray(const core::Value& tray, const core::Value& product);
    virtual void onStockChange();
    virtual void onCompoundInterrupt();
    virtual void onStockEmpty() {}

    // --- the notify protocol (productNotify.cpp): the source's questions and, as a notify
    // object, the answers to a source that feeds this button ---
    virtual core::Value getIngredientNameForLogic();
    virtual core::Value notify_getIngredientNameForLogic(const core::Value& source);
    virtual core::Value getIngredientNameForHints();
    virtual core::Value notify_getIngredientNameForHints(const core::Value& source);
    virtual bool isValidProductForCommit(const core::Value& task, const core::Value& productName);
    virtual core::Value notify_isValidProductForCommit(const core::Value& task, const core::Value& source, const core::Value& productName);
    virtual bool allowIngredientWork_forNotifyObject(const core::Value& target, const core::Value& actor);
    virtual core::Value notify_allowWork(const core::Value& source, const core::Value& actor);
    virtual core::Value notify_onWorkStart(const core::Value& source, const core::Value& task);
    virtual core::Value notify_onWorkFinish(const core::Value& source, const core::Value& task);
    virtual core::Value notify_onCommit(const core::Value& task, const core::Value& source, const core::Value& name, const core::Value& x,
                                        const core::Value& y);
    virtual core::Value commitTo(const core::Value& target, const core::Value& productName);
    virtual void onReceiveNotifyCommit() {}
    static void bindNotify(core::ClassBuilder<IngredientButton>& b);

    static void bind(core::ClassBuilder<IngredientButton>& b);

    // --- fields (setup keys, with their defaults) ---
    bool isUsed = false;
    core::Value prepareAnimation{productNames::prepare};
    bool prepareVisible = true;
    double prepareFrameTime = -1;
    double prepareCycles = -1;
    core::Value decayAnimation{productNames::decay};
    double decayDuration = 1000;
    bool decayVisible = true;
    double decayFrameTime = -1;
    double decayCycles = 1;
    double inactiveFrameTime = 100;
    double worth = 1;
    bool blinkWhenAvailable = true;
    bool restockableFromTray = false;
    core::Value amountOfRestock{1};
    bool ignoreCommitOnTray = false;
    bool hideWhenStockEmpty = false;
    core::Value notifyObjectId;
    core::Value notifyObject;
    core::Value dependsOnIngredientId;
    core::Value dependsOnIngredient;
    core::Value initialState;
    core::Value doPrepareAnimation;
    core::Value doDecayAnimation;
    core::Value doInactiveAnimation;
    core::Value deactivateOnWorkFinish;
    core::Value removeTrayHandler;
    core::Value dummyProducts;
    core::Value onStockChangedCallback;

protected:
    // The finish of a product work with its answer (the commit's, nothing under a rider), for
    // derived buttons that act on it.
    core::Value productWorkFinish(const core::Value& task);
    // The notify object's answer to `op` (the arguments as given), or nothing when there is no
    // notify object or it does not answer to `op`.
    core::Value askNotify(const core::Str& op, const core::Values& args);
    core::Object* notifyTarget();
    host::Tray* trayOf(const core::Value& actor) const;
    // Plays an animation and, when its frame time is unset or negative, stretches it over `ms`.
    void playStretched(const core::Value& name, double cycles, double frameTime, const core::Value& whenFinished, double ms);

private:
    void blinkWith(const core::Str& description);
    core::Value taskDuration(const core::Value& task) const;

    // The worker whose product `onCommit` is committing, for the compound check of `defaultOnCommit`.
    core::ObjectRef committingWorker_;
};

// The operations data may replace on one button, which the button's own code calls through.
namespace ops {
inline const core::Op<&IngredientButton::getIngredientNameFromResource> getIngredientNameFromResource{"getIngredientNameFromResource"};
inline const core::Op<&IngredientButton::getNotifyObject> getNotifyObject{"getNotifyObject"};
inline const core::Op<&IngredientButton::getProductGlobalPositionCenter> getProductGlobalPositionCenter{"getProductGlobalPositionCenter"};
inline const core::Op<&IngredientButton::doAvailableBlink> doAvailableBlink{"doAvailableBlink"};
inline const core::Op<&IngredientButton::doAttentionBlink> doAttentionBlink{"doAttentionBlink"};
inline const core::Op<&IngredientButton::allowIngredientWork> allowIngredientWork{"allowIngredientWork"};
inline const core::Op<&IngredientButton::onWorkStart_doNotify> onWorkStart_doNotify{"onWorkStart_doNotify"};
inline const core::Op<&IngredientButton::startIngredient> startIngredient{"startIngredient"};
inline const core::Op<&IngredientButton::checkTrayAvailable> checkTrayAvailable{"checkTrayAvailable"};
inline const core::Op<&IngredientButton::onWorkFinish_doNotify> onWorkFinish_doNotify{"onWorkFinish_doNotify"};
inline const core::Op<&IngredientButton::onIngredientFinished> onIngredientFinished{"onIngredientFinished"};
inline const core::Op<&IngredientButton::startMiniGameFromFinish> startMiniGameFromFinish{"startMiniGameFromFinish"};
inline const core::Op<&IngredientButton::defaultOnCommit> defaultOnCommit{"defaultOnCommit"};
inline const core::Op<&IngredientButton::handleRemoveProductFromTray> handleRemoveProductFromTray{"handleRemoveProductFromTray"};
inline const core::Op<&IngredientButton::onStockEmpty> onStockEmpty{"onStockEmpty"};
inline const core::Op<&IngredientButton::allowIngredientWork_forNotifyObject> allowIngredientWork_forNotifyObject{
    "allowIngredientWork_forNotifyObject"};
}  // namespace ops

}  // namespace atelier::game
