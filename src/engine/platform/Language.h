#pragma once

#include <boost/describe/enum.hpp>

#include <string_view>

namespace Engine {

// The numbers are stored in saved data and the names are part of addresses: only append.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Language,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Hindi, Unknown)
// clang-format on

// Reads a name ("Korean") or a locale ("ko", "ko_KR.UTF-8"); Unknown for anything else.
Language ParseLanguage(std::string_view text);

} // namespace Engine
