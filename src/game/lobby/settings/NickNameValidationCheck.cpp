#include "game/lobby/settings/NickNameValidationCheck.h"

#include "engine/core/Utf8.h"
#include "game/data/tables/TableDataManager.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

// Only those that take one UTF-16 unit, so that a name's length is its number of characters everywhere.
bool IsNameCharacter(char32_t character) {
    constexpr std::uint32_t WordCategories = U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    return character == U'-' ||
           (character <= U'\uffff' && (U_GET_GC_MASK(static_cast<UChar32>(character)) & WordCategories) != 0);
}

}

NickNameValidationCheck::NickNameValidationCheck() {
    if (_nickNameFilter)
        return;
    if (const auto words = TableDataManager::Instance().WordDataTable->GetWordList(); !words.empty()) {
        _nickNameFilter.emplace(words);
        Mox::Common::Singletons::AtStartOver([] { _nickNameFilter.reset(); });
    }
}

InputValidationResult NickNameValidationCheck::GetResult(const std::string& value) const {
    using enum InputValidationResult;
    std::u32string characters = Engine::Utf8::Decode(value);
    if (characters.empty())
        return Empty;
    const int length = static_cast<int>(characters.size());
    const bool startsWithSpace = IsWhiteSpace(characters.front());
    std::erase_if(characters, IsWhiteSpace);
    if (startsWithSpace || !std::ranges::all_of(characters, IsNameCharacter))
        return InvalidChar;

    const auto& constants = TableDataManager::Instance().ConstantDataTable;
    if (length < constants->GetInt(ConstantKey::Nickname_Length_Min))
        return TooShort;
    if (length > constants->GetInt(ConstantKey::Nickname_Length_Max))
        return TooLong;
    return _nickNameFilter && _nickNameFilter->IsForbiddenWord(Engine::Utf8::Encode(characters)) ? InvalidFormat
                                                                                                 : Valid;
}
