#pragma once

#include <array>
#include <string_view>

namespace atelier::host {

// The interface languages. A locale id reaches a file name only after it was found here.
inline constexpr std::array<std::string_view, 18> kLocaleIds = {
    "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "nl_NL", "pl_PL", "pt_BR", "sv_SE",
    "id_ID", "tr_TR", "vi_VN", "ru_RU", "th_TH", "ja_JP", "zh-Hans", "zh-Hant", "ko_KR",
};

// The language whose texts stand in for ids another language lacks.
inline constexpr std::string_view kFallbackLocale = "en_US";

inline bool isKnownLocale(std::string_view id) {
    for (std::string_view known : kLocaleIds) {
        if (known == id) return true;
    }
    return false;
}

}  // namespace atelier::host
