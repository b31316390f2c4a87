#include "host/products/Tray.hpp"

#include "core/Runtime.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/productNames.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/WorkTask.hpp"
#include "host/tasks/taskHelpers.hpp"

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

std::vector<Product*> Tray::products() const {
    std::vector<Product*> out;
    for (const auto& child : children()) {
        if (auto* p = dynamic_cast<Product*>(child.get()); p && !p->obsolete()) out.push_back(p);
    }
    return out;
}

core::TablePtr Tray::getProducts() const {
    core::TablePtr list = core::Table::make();
    for (Product* p : products()) list->append(Value(p));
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

bool Tray::makesValidProductOrStart(const Value& /*actor*/, const core::Str& name) const {
    const ProductManager& pm = ProductManager::of(runtime());
    const std::string next = joined() + name.str();
    return pm.isValidProduct(core::Str(next), true) || pm.startsCompound(next);
}

bool Tray::makesValidProduct(const Value& /*actor*/, const core::Str& name) const {
    return ProductManager::of(runtime()).isValidProduct(name, true);
}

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
    for (const Ingredient& i : current_) list->append(Value(i.button));
    return list;
}

void Tray::clearCurrentIngredients(const Value& /*actor*/) { current_.clear(); }

void Tray::checkCompoundIngredients(const Value& actor) {
    if (current_.empty()) return;
    // The actor's running work continues the compound when its product is the next part.
    if (TaskSystem* system = TaskSystem::of(runtime())) {
        for (Task* t : system->runningTasks()) {
            auto* work = dynamic_cast<WorkTask*>(t);
            if (!work || t->actor() != actor.asObject()) continue;
            const core::Str next = ingredientOf(Value(work->target()));
            if (!next.empty() && makesValidProductOrStart(actor, next)) return;
        }
    }
    const std::vector<Ingredient> given = std::move(current_);
    current_.clear();
    levelLog(runtime(), "tray", "compoundInterrupted", name().str());
    for (const Ingredient& i : given) callHook(i.button.get(), n::onCompoundInterrupt);
}

Value Tray::getProductGlobalPositionCenter(const Value& /*actor*/, const Value& /*button*/) const {
    const double slot = static_cast<double>(products().size());
    return pointToValue(toGlobal({slot * kSlotSpacing, 0}));
}

Product* Tray::commitProduct(const Value& /*actor*/, const core::Str& productName, const Value& /*position*/, const Value& button) {
    if (full()) {
        levelLog(runtime(), "tray", "full", productName.str());
        return nullptr;
    }
    const double slot = static_cast<double>(products().size());
    GameNode& node = newChild(core::Table::of({{Value("class"), Value(n::Product)},
                                               {Value("name"), Value(productName)},
                                               {Value("image"), Value(ProductManager::of(runtime()).getProductIconId(productName))},
                                               {Value("x"), Value(slot * kSlotSpacing)},
                                               {Value("y"), Value(0)}}));
    auto* product = dynamic_cast<Product*>(&node);
    if (!product) throw core::Error("the class 'Product' does not make a product node");
    product->source = button;
    levelLog(runtime(), "tray", "add", productName.str());
    if (isDefaultTray) {
        if (Level* level = Level::current(runtime())) level->eventTrigger(n::AddProduct, Value(productName));
    }
    callHook(this, n::onProductAdded, {Value(product)});
    return product;
}

void Tray::take(Product& product, const char* why) {
    levelLog(runtime(), "tray", why, product.name().str());
    product.removeFromParent();
    // The products behind it close up.
    double slot = 0;
    for (Product* p : products()) {
        p->setX(slot * kSlotSpacing);
        slot += 1;
    }
}

void Tray::removeProduct(const Value& product) {
    if (auto* p = product.as<Product>(); p && p->parent() == this) take(*p, "remove");
}

void Tray::destroyProduct(const Value& product) {
    auto* p = product.as<Product>();
    if (!p || p->parent() != this) return;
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
    const Value toName = to ? to->get(core::Str("name")) : Value();
    levelLog(runtime(), "tray", "toTarget", p->name().str() + " " + (toName.isString() ? toName.asString() : std::string("?")));
    take(*p, "remove");
}

void Tray::removeProductsToTarget(const Value& list, const Value& target) {
    if (const core::TablePtr t = list.asTable()) {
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
    if (making_ && makingLeft_ > 0) makingLeft_ -= dt;
}

void Tray::bind(core::ClassBuilder<Tray>& b) {
    using T = Tray;
    auto str = [](const Values& a, std::size_t i) { return core::fromValue<core::Str>(core::arg(a, i)); };
    b.field(n::maxSize, &T::maxSize);
    b.field(n::isDefaultTray, &T::isDefaultTray);
    b.field(n::hasExtraBoosterPlace, &T::hasExtraBoosterPlace);
    b.getter(n::full, [](const T& t) { return t.full(); });
    b.getter(n::isMakingCompound, [](const T& t) { return t.isMakingCompound(); });
    b.getter(n::products, [](const T& t) { return Value(t.getProducts()); });
    b.property(n::owner, [](const T& t) { return Value(t.owner_); }, [](T& t, const Value& v) { t.setOwner(v.asObject()); });
    b.rawMethod(n::getProducts, [](T& t, const Values&) -> Values { return {Value(t.getProducts())}; });
    b.rawMethod(n::doBlink, [](T& t, const Values& a) -> Values {
        t.doBlink(!core::arg(a, 0).isFalse());
        return {};
    });
    b.rawMethod(n::startIngredient, [](T& t, const Values& a) -> Values {
        t.startIngredient(core::arg(a, 0), core::arg(a, 1).asNumber(0), core::arg(a, 2), core::arg(a, 3), core::arg(a, 4).truthy(), core::arg(a, 5));
        return {};
    });
    b.rawMethod(n::makesValidProductOrStart, [str](T& t, const Values& a) -> Values {
        return {Value(t.makesValidProductOrStart(core::arg(a, 0), str(a, 1)))};
    });
    b.rawMethod(n::makesValidProduct, [str](T& t, const Values& a) -> Values { return {Value(t.makesValidProduct(core::arg(a, 0), str(a, 1)))}; });
    b.rawMethod(n::commitIngredient, [](T& t, const Values& a) -> Values { return {Value(t.commitIngredient(core::arg(a, 0), core::arg(a, 1)))}; });
    b.rawMethod(n::getCurrentIngredients, [](T& t, const Values& a) -> Values { return {Value(t.getCurrentIngredients(core::arg(a, 0)))}; });
    b.rawMethod(n::getCurrentIngredientList, [](T& t, const Values& a) -> Values {
        return {Value(t.getCurrentIngredientList(core::arg(a, 0)))};
    });
    b.rawMethod(n::clearCurrentIngredients, [](T& t, const Values& a) -> Values {
        t.clearCurrentIngredients(core::arg(a, 0));
        return {};
    });
    b.rawMethod(n::checkCompoundIngredients, [](T& t, const Values& a) -> Values {
        t.checkCompoundIngredients(core::arg(a, 0));
        return {};
    });
    b.rawMethod(n::commitProduct, [str](T& t, const Values& a) -> Values {
        return {Value(t.commitProduct(core::arg(a, 0), str(a, 1), core::arg(a, 2), core::arg(a, 3)))};
    });
    b.rawMethod(n::removeProduct, [](T& t, const Values& a) -> Values {
        t.removeProduct(core::arg(a, 0));
        return {};
    });
    b.rawMethod(n::destroyProduct, [](T& t, const Values& a) -> Values {
        t.destroyProduct(core::arg(a, 0));
        return {};
    });
    b.rawMethod(n::removeIconToTarget, [](T& t, const Values& a) -> Values {
        t.removeIconToTarget(core::arg(a, 0), core::arg(a, 1));
        return {};
    });
    b.rawMethod(n::removeProductsToTarget, [](T& t, const Values& a) -> Values {
        t.removeProductsToTarget(core::arg(a, 0), core::arg(a, 1));
        return {};
    });
    b.rawMethod(n::createDropProductEffect, [](T& t, const Values& a) -> Values {
        t.createDropProductEffect(core::arg(a, 0));
        return {};
    });
    b.rawMethod(n::getProductGlobalPositionCenter, [](T& t, const Values& a) -> Values {
        return {t.getProductGlobalPositionCenter(core::arg(a, 0), core::arg(a, 1))};
    });
}

}  // namespace atelier::host
