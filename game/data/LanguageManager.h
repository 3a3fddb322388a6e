#pragma once
// Picks the column of the "Language" table for the device language and fills `GameText` from it.
// On the desktop the device language comes from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// and the application core's `--lang CODE` flag replaces it through `SetLanguageOverride`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ConfigStructs.h"

/// The device languages the game tells apart; every other language is `Other`, no usable setting
/// (empty, "C", "POSIX") is `Unknown`.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Portuguese,
    Spanish,
    Russian,
    German,
    Other,
};

const char* SystemLanguageName(SystemLanguage language);

/// Reads one column of the "Language" table (row = text id - 1).
class LanguageText {
public:
    virtual ~LanguageText() = default;
    /// The column's text of the id; an id that is not a row (0, negative, past the end) logs an error
    /// line naming it and gives the empty text.
    virtual std::string GetTxt(int id) const;
    /// The table's key of the column ("En", "Cn", ...).
    const char* ColumnName() const { return _columnName; }

protected:
    LanguageText(std::string LanguageStruct::*column, const char* columnName)
        : _column(column), _columnName(columnName) {}

private:
    std::string LanguageStruct::*_column;
    const char* _columnName;
};

class LanguageTextEn : public LanguageText {
public:
    LanguageTextEn() : LanguageText(&LanguageStruct::En, "En") {}
};
class LanguageTextCn : public LanguageText {
public:
    LanguageTextCn() : LanguageText(&LanguageStruct::Cn, "Cn") {}
};
class LanguageTextPortuguese : public LanguageText {
public:
    LanguageTextPortuguese() : LanguageText(&LanguageStruct::Portuguese, "Portuguese") {}
};
class LanguageTextSpanish : public LanguageText {
public:
    LanguageTextSpanish() : LanguageText(&LanguageStruct::Spanish, "Spanish") {}
};
class LanguageTextKorean : public LanguageText {
public:
    LanguageTextKorean() : LanguageText(&LanguageStruct::Korean, "Korean") {}
};
class LanguageTextTraditional : public LanguageText {
public:
    LanguageTextTraditional() : LanguageText(&LanguageStruct::Traditional, "Traditional") {}
};
class LanguageTextRu : public LanguageText {
public:
    LanguageTextRu() : LanguageText(&LanguageStruct::RU, "RU") {}
};
class LanguageTextDe : public LanguageText {
public:
    LanguageTextDe() : LanguageText(&LanguageStruct::DE, "DE") {}
};

class LanguageManager {
public:
    static LanguageManager& Instance();

    /// Picks the reader once and sets every table-filled field of `GameText` from it (needs the
    /// "Language" table loaded by `ConfigManager::Init`).
    void Init();
    /// A new reader for the device language: Chinese or simplified Chinese -> Cn, Korean, Portuguese,
    /// Spanish, traditional Chinese -> their columns; every other language (Russian and German too) -> En.
    std::unique_ptr<LanguageText> GetLanguage() const;
    /// The reader `GetLanguage` gives for a device language.
    static std::unique_ptr<LanguageText> ReaderFor(SystemLanguage language);
    /// The text of an id through the reader `Init` picked (a fresh reader before `Init`).
    std::string GetText(int id) const;
    /// Column key of the reader in use ("En", "Cn", ...); also a code `Fonts::SetLanguage` understands.
    std::string CurrentColumn() const;

    bool IsCn() const;
    bool IsKorean() const;
    bool IsPortuguese() const;
    bool IsSpanish() const;
    bool IsTraditional() const;
    bool IsRu() const { return false; }
    bool IsDe() const { return false; }

    /// Replaces a string array by a fresh element-by-element copy of the source.
    static void SetArry(std::vector<std::string>& target, const std::vector<std::string>& source);
    static void SetArry(std::vector<std::vector<std::string>>& target,
                        const std::vector<std::vector<std::string>>& source);

    // ---- Device language -------------------------------------------------------------------------------
    /// Maps a locale or language code ("pt_BR.UTF-8", "zh-Hant", "ko", "cn", "Traditional") to a device
    /// language; case and '-'/'_' do not matter, a codeset or modifier is ignored.
    static SystemLanguage ParseLanguageCode(std::string_view code);
    /// The locale the environment names: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG
    /// (the first non-empty). `lookup` stands in for getenv (tests); empty when none is set.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
    static std::string LocaleFromEnvironment(const EnvLookup& lookup = {});
    /// The `--lang CODE` hook: from now on the device language is the code's. False (and nothing
    /// changes) for an empty code or one with characters no locale name has.
    static bool SetLanguageOverride(std::string_view code);
    static void ClearLanguageOverride();
    static const std::optional<std::string>& LanguageOverride();
    /// The override when set, else the environment's locale, mapped by `ParseLanguageCode`.
    static SystemLanguage DeviceLanguage();

private:
    LanguageManager() = default;
    std::unique_ptr<LanguageText> _text;
};
