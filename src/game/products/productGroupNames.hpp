/*
 * Gives the code of the group and the browser one constant for each text it looks up, so a
 * spelling is written once and a mistyped identifier fails to compile. The constants are inline,
 * so the files that include this header share one object per name. Through the using-directive, a
 * lookup such as n::x falls back to game::keys when this namespace declares no such name itself; a
 * name declared here hides one of the same spelling there. The quoted text is what takes part in
 * lookups at run time, so the identifier can be renamed freely but the text cannot.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the product-button group and browser read and bind, interned once.
namespace atelier::game::productGroupNames {
using namespace game::keys;
using core::Name;
// The C++ class has the same spelling in the enclosing namespace, so code that needs both writes
// this constant with its namespace in front.
inline const Name IngredientButtonGroup{"IngredientButtonGroup"};
inline const Name IngredientButtonBrowser{"IngredientButtonBrowser"};
inline const Name BorderSprite{"BorderSprite"};
inline const Name balloon{"balloon"};
inline const Name borders{"borders"};
inline const Name bottom{"bottom"};
// Inside this namespace a plain floor means this constant and not the C math function, which is
// one more reason to reach these names through a namespace alias.
inline const Name floor{"floor"};
inline const Name scaleX{"scaleX"};
inline const Name scaleY{"scaleY"};
inline const Name ease{"ease"};
inline const Name easeIn{"easeIn"};
inline const Name easeInOvershoot{"easeInOvershoot"};
// The lookup of a used button by its id reads this field too, and treats a button whose value is
// not truthy as if it were absent.
inline const Name isUsed{"isUsed"};
inline const Name doAttentionBlink{"doAttentionBlink"};
inline const Name searchbin{"searchbin"};
// The text is "_c0", unlike the identifier, so a search for the identifier does not find its uses
// in data.
inline const Name c0Suffix{"_c0"};

// the group
inline const Name ingredients{"ingredients"};
inline const Name ingredientButtons{"ingredientButtons"};
inline const Name balloonPosition{"balloonPosition"};
inline const Name buttonPadding{"buttonPadding"};
inline const Name balloonColumnsMax{"balloonColumnsMax"};
inline const Name balloonRowsMax{"balloonRowsMax"};
inline const Name balloonMaxOpenTime{"balloonMaxOpenTime"};
inline const Name balloonCloseOnPick{"balloonCloseOnPick"};
inline const Name balloonStayOpenOnClickOutside{"balloonStayOpenOnClickOutside"};
// This and the next two are separate keys for a name, an id and a button; a value stored under one
// is not found under another.
inline const Name dependsOnIngredientName{"dependsOnIngredientName"};
inline const Name dependsOnIngredientButtonId{"dependsOnIngredientButtonId"};
inline const Name dependsOnIngredientButton{"dependsOnIngredientButton"};
inline const Name openGroupSound{"openGroupSound"};
inline const Name closeGroupSound{"closeGroupSound"};
inline const Name openOnWork{"openOnWork"};
inline const Name groupOpenSpeed{"groupOpenSpeed"};
inline const Name groupCloseSpeed{"groupCloseSpeed"};
inline const Name groupIsOpen{"groupIsOpen"};
inline const Name groupOpenTime{"groupOpenTime"};
inline const Name openCloseAnim{"openCloseAnim"};
inline const Name customizationImage{"customizationImage"};
inline const Name balloonRoot{"balloonRoot"};
inline const Name groupBalloon{"groupBalloon"};
inline const Name ingredientsContainer{"ingredientsContainer"};
// Differs from the class name above only in its lower-case first letter, and the two texts are not
// interchangeable.
inline const Name ingredientButtonGroup{"ingredientButtonGroup"};
inline const Name containsIngredients{"containsIngredients"};
inline const Name createIngredientsBalloon{"createIngredientsBalloon"};
inline const Name openGroup{"openGroup"};
inline const Name closeGroup{"closeGroup"};
inline const Name closed{"closed"};
inline const Name resetGroupOpenTimer{"resetGroupOpenTimer"};
inline const Name isShowingIngredients{"isShowingIngredients"};
inline const Name tryOpen{"tryOpen"};

// the browser
inline const Name ingredientButtonIds{"ingredientButtonIds"};
inline const Name browseButtonLeft{"browseButtonLeft"};
inline const Name browseButtonRight{"browseButtonRight"};
inline const Name storeLocationLeft{"storeLocationLeft"};
inline const Name storeLocationRight{"storeLocationRight"};
inline const Name browseLeftOffset{"browseLeftOffset"};
inline const Name browseRightOffset{"browseRightOffset"};
inline const Name browseScaleX{"browseScaleX"};
inline const Name browseScaleY{"browseScaleY"};
inline const Name browseSpeed{"browseSpeed"};
inline const Name browseSound{"browseSound"};
inline const Name middleId{"middleId"};
// As with the group, only the case of the first letter sets this key apart from the class name.
inline const Name ingredientButtonBrowser{"ingredientButtonBrowser"};
inline const Name setButtonStates{"setButtonStates"};
inline const Name browseLeft{"browseLeft"};
inline const Name browseRight{"browseRight"};
inline const Name getBrowsePos{"getBrowsePos"};
inline const Name getCenterPos{"getCenterPos"};
inline const Name getButtonCenterOffset{"getButtonCenterOffset"};
inline const Name browsed{"browsed"};
}  // namespace atelier::game::productGroupNames
