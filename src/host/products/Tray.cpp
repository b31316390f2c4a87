/*
 * Runs a worker's tray in two stages: ingredients gather in `current_` as parts of a compound,
 * while finished products are child nodes standing in slots. `startIngredient` notes the part in
 * making and `commitIngredient` adds it to the current parts; the joined part ids are what the
 * product catalogue is asked about. `commitProduct` adds a product node and leaves the current
 * parts alone, so clearing them is a separate call. Removals through `removeProduct`,
 * `destroyProduct` and `removeIconToTarget` end in `take`, which closes the gap, and a click comes
 * in through `offerRemoval`.
 */
#include "host/products/Tray.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/productNames.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/WorkTask.hpp"

namespace atelier::host {
namespace n = productNames;
using core::Value;
using core::Values;

Tray::Tray(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) {}

core::Str Tray::ingredientOf(const Value& button) {
    if (core::Object* b = button.asObject()) {
        const Value name = b->get(n::ingredientName);
        if (name.isString()) return name.asStr();
    }
    return {};
}

// Obsolete children are skipped here, and fullness, slot numbers and the product list given to
// data all rest on this, so a product on its way out takes up no slot.
std::vector<Product*> Tray::products() const {
    std::vector<Product*> out;
    for (const auto& child : children()) {
        if (auto* p = core::objectCast<Product>(child.get()); p && !p->obsolete()) out.push_back(p);
    }
    return out;
}

core::TablePtr Tray::getProducts() const {
    core::TablePtr list = core::Table::make();
    for (Product* p : products()) list->append(p);
    return list;
}

bool Tray::full() const { return static_cast<int>(products().size()) >= maxSize; }

std::string Tray::joined() const {
    std::string s;
    for (const Ingredient& i : current_) s += i.name.str();
    return s;
}

bool Tray::isMakingCompound() const { return ProductManager::of(runtime()).startsCompound(joined()); }

void Tray::doBlink(bool on) {
    if (on) levelLog(runtime(), "tray", "blink", name().str());
}

void Tray::startIngredient(const Value& /*actor*/, double duration, const Value& /*position*/, const Value& /*tipType*/, bool /*viaNotify*/,
                           const Value& button) {
    making_ = Ingredient{ingredientOf(button), button.asObjectRef()};
    makingLeft_ = duration;
}

// With "#c1-3" on the tray, the name "#c1-4" is tested as "#c1-3#c1-4", which passes when it is a
// finished compound or the beginning of a longer one. On an empty tray the name is tested alone.
bool Tray::makesValidProductOrStart(const Value& /*actor*/, const core::Str& name) const {
    const ProductManager& pm = ProductManager::of(runtime());
    const std::string next = joined() + name.str();
    return pm.isValidProduct(core::Str(next), true) || pm.startsCompound(next);
}

bool Tray::makesValidProduct(const Value& /*actor*/, const core::Str& name) const {
    return ProductManager::of(runtime()).isValidProduct(name, true);
}

// The button's own ingredient name wins; the name noted by `startIngredient` serves only when the
// button gives none. The making state ends either way, even when no name is found and false is
// returned.
bool Tray::commitIngredient(const Value& /*actor*/, const Value& button) {
    core::Str name = ingredientOf(button);
    if (name.empty() && making_) name = making_->name;
    making_.reset();
    if (name.empty()) return false;
    current_.push_back(Ingredient{name, button.asObjectRef()});
    return true;
}

core::Str Tray::getCurrentIngredients(const Value& /*actor*/) const { return core::Str(joined()); }

core::TablePtr Tray::getCurrentIngredientList(const Value& /*actor*/) const {
    core::TablePtr list = core::Table::make();
    for (const Ingredient& i : current_) list->append(i.button);
    return list;
}

void Tray::clearCurrentIngredients(const Value& /*actor*/) { current_.clear(); }

// Looks for a running work task of this actor whose target would extend or finish the joined
// parts; one is enough to keep them. With "#c1-3" held, work at a "#c1-4" button keeps the
// compound, while work at an unrelated product does not.
void Tray::checkCompoundIngredients(const Value& actor) {
    if (current_.empty()) return;
    // The actor's running work continues the compound when its product is the next part.
    if (TaskSystem* system = TaskSystem::of(runtime())) {
        for (Task* t : system->runningTasks()) {
            auto* work = core::objectCast<WorkTask>(t);
            if (!work || t->actor() != actor.asObject()) continue;
            const core::Str next = ingredientOf(Value(work->target()));
            if (!next.empty() && makesValidProductOrStart(actor, next)) return;
        }
    }
    // The parts are moved out and the tray emptied before the hooks run, so a hook that asks the
    // tray finds no compound left. `clear` is needed because a moved-from vector has no guaranteed
    // content. A button that gave two parts is called twice.
    const std::vector<Ingredient> given = std::move(current_);
    current_.clear();
    levelLog(runtime(), "tray", "compoundInterrupted", name().str());
    for (const Ingredient& i : given) core::callIfBound(i.button.get(), n::onCompoundInterrupt);
}

// Slots count from 0: slot 2 stands at (220, 0), or at (0, -220) on a vertical tray.
Point Tray::slotPosition(std::size_t slot) const {
    const Point o = getItemOffset();
    const Point s = getItemSpacing();
    const double k = static_cast<double>(slot);
    return {o.x + k * s.x, o.y + k * s.y};
}

void Tray::placeProducts() {
    std::size_t slot = 0;
    for (Product* p : products()) p->setPosition(slotPosition(slot++));
}

void Tray::setVerticalLayout(bool vertical) {
    verticalLayout_ = vertical;
    placeProducts();
}

// The point is that of the next free slot: with two products on the tray it is slot 2. A full tray
// still gives a point, one spacing past the last product.
Value Tray::getProductGlobalPositionCenter(const Value& /*actor*/, const Value& /*button*/) const {
    return pointToValue(toGlobal(slotPosition(products().size())));
}

Product* Tray::commitProduct(const Value& /*actor*/, const core::Str& productName, const Value& /*position*/, const Value& button) {
    if (full()) {
        levelLog(runtime(), "tray", "full", productName.str());
        return nullptr;
    }
    // Measured before the node is made, since the new child would count itself and land one slot
    // too far.
    const Point at = slotPosition(products().size());
    GameNode& node = newChild(core::Table::of({{n::class_, n::Product},
                                               {n::name, productName},
                                               {n::image, ProductManager::of(runtime()).getProductIconId(productName)},
                                               {n::x, at.x},
                                               {n::y, at.y}}));
    auto* product = core::objectCast<Product>(&node);
    if (!product) throw core::Error("the class 'Product' does not make a product node");
    product->source = button;
    product->setClickable(true);
    levelLog(runtime(), "tray", "add", productName.str());
    if (isDefaultTray) {
        if (Level* level = Level::current(runtime())) level->eventTrigger(n::AddProduct, Value(productName));
    }
    // Runs last, when the product has its source, its place and its clickability.
    core::callIfBound(this, n::onProductAdded, {product});
    return product;
}

void Tray::take(Product& product, const char* why) {
    levelLog(runtime(), "tray", why, product.name().str());
    product.removeFromParent();
    // The products behind it close up.
    placeProducts();
}

void Tray::removeProduct(const Value& product) {
    if (auto* p = product.as<Product>(); p && p->parent() == this) take(*p, "remove");
}

void Tray::destroyProduct(const Value& product) {
    auto* p = product.as<Product>();
    if (!p || p->parent() != this) return;
    // The name is copied and the effect made while the product is still on the tray; the event
    // follows only after it has left.
    const core::Str productName = p->name();
    createDropProductEffect(product);
    take(*p, "drop");
    if (isDefaultTray) {
        if (Level* level = Level::current(runtime())) level->eventTrigger(n::DropProduct, Value(productName));
    }
}

void Tray::removeIconToTarget(const Value& product, const Value& target) {
    auto* p = product.as<Product>();
    if (!p || p->parent() != this) return;
    const core::Object* to = target.asObject();
    const Value toName = to ? to->get(n::name) : Value();
    levelLog(runtime(), "tray", "toTarget", p->name().str() + " " + (toName.isString() ? toName.asString() : std::string("?")));
    take(*p, "remove");
}

void Tray::offerRemoval(Product& product) {
    if (product.parent() != this) return;
    const Value p(&product);
    Level* level = Level::current(runtime());
    levelLog(runtime(), "tray", "takeOff", product.name().str());
    if (core::askIfBound(level, n::onRemoveProductFromTray, {this, p}).truthy()) return;
    // A hook that removed the product itself without answering true does no harm: `destroyProduct`
    // checks the parent again and finds nothing to drop.
    destroyProduct(p);
}

void Tray::removeProductsToTarget(const Value& list, const Value& target) {
    if (const core::TablePtr t = list.asTable()) {
        // Works on a copy of the list, so a table that changes during the removals cannot upset
        // the loop.
        const std::vector<Value> items = t->array();
        for (const Value& p : items) removeIconToTarget(p, target);
    } else {
        removeIconToTarget(list, target);
    }
}

void Tray::createDropProductEffect(const Value& product) {
    if (auto* p = product.as<Product>()) levelLog(runtime(), "particle", "dropProduct", p->name().str());
}

void Tray::tick(double dt) {
    Sprite::tick(dt);
    // The countdown stops once it is at or below 0 and does not end the making state; that takes
    // `commitIngredient`.
    if (making_ && makingLeft_ > 0) makingLeft_ -= dt;
}

namespace {

// A blink is on unless told otherwise.
Values doBlinkFromData(Tray& t, const Values& a) {
    t.doBlink(!core::arg(a, 0).isFalse());
    return {};
}

}  // namespace

void Tray::bind(core::ClassBuilder<Tray>& b) {
    using T = Tray;
    b.field<&T::maxSize>("maxSize");
    b.field<&T::isDefaultTray>("isDefaultTray");
    b.field<&T::hasExtraBoosterPlace>("hasExtraBoosterPlace");
    b.getter<&T::full>("full");
    b.getter<&T::isMakingCompound>("isMakingCompound");
    b.getter<&T::getProducts>("products");
    b.property<&T::owner, &T::setOwner>("owner");
    b.method<&T::getProducts>("getProducts");
    b.method<&T::getItemOffset>("getItemOffset");
    b.method<&T::getItemSpacing>("getItemSpacing");
    b.method<&T::setVerticalLayout>("setVerticalLayout");
    b.getter<&T::verticalLayout>("verticalLayout");
    b.rawMethod<&doBlinkFromData>("doBlink");
    b.method<&T::startIngredient>("startIngredient");
    b.method<&T::makesValidProductOrStart>("makesValidProductOrStart");
    b.method<&T::makesValidProduct>("makesValidProduct");
    b.method<&T::commitIngredient>("commitIngredient");
    b.method<&T::getCurrentIngredients>("getCurrentIngredients");
    b.method<&T::getCurrentIngredientList>("getCurrentIngredientList");
    b.method<&T::clearCurrentIngredients>("clearCurrentIngredients");
    b.method<&T::checkCompoundIngredients>("checkCompoundIngredients");
    b.method<&T::commitProduct>("commitProduct");
    b.method<&T::removeProduct>("removeProduct");
    b.method<&T::destroyProduct>("destroyProduct");
    b.method<&T::removeIconToTarget>("removeIconToTarget");
    b.method<&T::removeProductsToTarget>("removeProductsToTarget");
    b.method<&T::createDropProductEffect>("createDropProductEffect");
    b.method<&T::getProductGlobalPositionCenter>("getProductGlobalPositionCenter");
}

}  // namespace atelier::host
