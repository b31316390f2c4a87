#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

class Product;

// A worker's tray ("Tray"): up to `maxSize` products, and the ingredients of a compound
// product being built (`startIngredient` shows one in making; `commitIngredient` makes it a
// current ingredient; the compound lands with `commitProduct`). The heroine's tray is the
// default tray.
class Tray : public Sprite {
public:
    Tray(core::Runtime& rt, core::ClassInfo* cls);

    static constexpr double kSlotSpacing = 110;

    int maxSize = 3;
    bool isDefaultTray = false;
    bool hasExtraBoosterPlace = false;

    core::Object* owner() const { return owner_.get(); }
    void setOwner(core::Object* actor) { owner_ = actor ? actor->ref() : core::ObjectRef(); }

    core::TablePtr getProducts() const;
    std::vector<Product*> products() const;
    bool full() const;
    // Where the products stand: the first slot at the item offset, each next one a spacing on,
    // to the right, or upwards on a vertical tray.
    Point getItemOffset() const { return {0, 0}; }
    Point getItemSpacing() const { return verticalLayout_ ? Point{0, -kSlotSpacing} : Point{kSlotSpacing, 0}; }
    bool verticalLayout() const { return verticalLayout_; }
    void setVerticalLayout(bool vertical);
    // The current ingredients are the first parts of a compound still to be finished.
    bool isMakingCompound() const;
    // The ids of the parts on the tray so far, run together ("" for none), without interning them.
    std::string currentParts() const { return joined(); }
    void doBlink(bool on);

    void startIngredient(const core::Value& actor, double duration, const core::Value& position, const core::Value& tipType,
                         bool viaNotify, const core::Value& button);
    bool makesValidProductOrStart(const core::Value& actor, const core::Str& name) const;
    bool makesValidProduct(const core::Value& actor, const core::Str& name) const;
    bool commitIngredient(const core::Value& actor, const core::Value& button);
    core::Str getCurrentIngredients(const core::Value& actor) const;
    core::TablePtr getCurrentIngredientList(const core::Value& actor) const;
    void clearCurrentIngredients(const core::Value& actor);
    // Gives up a compound in progress that the actor's work no longer continues.
    void checkCompoundIngredients(const core::Value& actor);
    // Puts a finished product on the tray; nothing when the tray is full.
    Product* commitProduct(const core::Value& actor, const core::Str& name, const core::Value& position, const core::Value& button);
    // Takes a product off (a delivery); `destroyProduct` drops it.
    void removeProduct(const core::Value& product);
    void destroyProduct(const core::Value& product);
    void removeIconToTarget(const core::Value& product, const core::Value& target);
    // A product taken off by the player: the level's `onRemoveProductFromTray(tray, product)`
    // may take it (its first answer true); else it is dropped.
    void offerRemoval(Product& product);
    void removeProductsToTarget(const core::Value& products, const core::Value& target);
    void createDropProductEffect(const core::Value& product);
    core::Value getProductGlobalPositionCenter(const core::Value& actor, const core::Value& button) const;
    // The ingredient shown in making, if any.
    const core::Str* making() const { return making_ ? &making_->name : nullptr; }

    void tick(double dt) override;

    static void bind(core::ClassBuilder<Tray>& b);

private:
    struct Ingredient {
        core::Str name;
        core::ObjectRef button;
    };
    static core::Str ingredientOf(const core::Value& button);
    std::string joined() const;
    void take(Product& product, const char* why);
    Point slotPosition(std::size_t slot) const;
    void placeProducts();

    core::ObjectRef owner_;
    std::vector<Ingredient> current_;
    std::optional<Ingredient> making_;
    double makingLeft_ = 0;
    bool verticalLayout_ = false;
};

}  // namespace atelier::host
