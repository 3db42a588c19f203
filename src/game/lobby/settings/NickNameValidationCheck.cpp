/*
 * Turns typed text into a verdict. The text is decoded to characters and tested in turn for
 * emptiness, allowed characters, length and forbidden words, and the first test that fails
 * decides. The word filter is shared by all instances and built by the first constructor that
 * finds words in the table.
 */
#include "game/lobby/settings/NickNameValidationCheck.h"

#include "engine/core/Utf8.h"
#include "game/data/tables/TableDataManager.h"
#include "kit/backend/NameCharacters.h"

#include <algorithm>

NickNameValidationCheck::NickNameValidationCheck() {
    if (_nickNameFilter)
        return;
    if (const auto words = TableDataManager::Instance().WordDataTable->GetWordList(); !words.empty()) {
        _nickNameFilter.emplace(words);
        // After this reset the next constructor reads the word table again.
        Mox::Common::Singletons::AtStartOver([] { _nickNameFilter.reset(); });
    }
}

InputValidationResult NickNameValidationCheck::GetResult(const std::string& value) const {
    using enum InputValidationResult;
    std::u32string characters = Engine::Utf8::Decode(value);
    if (characters.empty())
        return Empty;
    // Counted before the spaces go: "a b" has length 3 for the limits, but is looked up among the
    // forbidden words as "ab".
    const int length = static_cast<int>(characters.size());
    if (!NameCharacters::IsName(characters))
        return InvalidChar;
    std::erase_if(characters, NameCharacters::IsNameSpace);

    const auto& constants = TableDataManager::Instance().ConstantDataTable;
    if (length < constants->GetInt(ConstantKey::Nickname_Length_Min))
        return TooShort;
    if (length > constants->GetInt(ConstantKey::Nickname_Length_Max))
        return TooLong;
    // Without a filter, no name is refused for its words.
    return _nickNameFilter && _nickNameFilter->IsForbiddenWord(Engine::Utf8::Encode(characters)) ? InvalidFormat
                                                                                                 : Valid;
}
