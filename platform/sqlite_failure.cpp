#include "platform/sqlite_failure.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "platform/sql_name.h"
#include "platform/store_error.h"

namespace pelkora {

namespace {

struct ResultText {
    int code;
    std::string_view text;
};

// Extended codes that put the fault on the folder: the journal SQLite keeps
// beside the file while it writes cannot be made or removed there.
constexpr std::array<ResultText, 6> kFolderTexts{{
    {SQLITE_READONLY_DIRECTORY, "в папке нельзя создать журнал изменений базы; разрешите запись в эту папку"},
    {SQLITE_READONLY_CANTINIT, "в папке нельзя создать служебные файлы базы; разрешите запись в эту папку"},
    {SQLITE_READONLY_CANTLOCK, "в папке нельзя создать служебные файлы базы; разрешите запись в эту папку"},
    {SQLITE_IOERR_DELETE, "из папки не удалось удалить журнал изменений базы; разрешите запись в эту папку"},
    {SQLITE_IOERR_DIR_FSYNC, "ошибка записи в папку"},
    {SQLITE_IOERR_DIR_CLOSE, "ошибка записи в папку"},
}};

// Primary codes, each a fault of the file itself.
constexpr std::array<ResultText, 11> kFileTexts{{
    // The game's own statements are fixed; what fails them is what a player
    // added to the file, such as a trigger on a table since dropped.
    {SQLITE_ERROR, "ошибка в устройстве базы (возможно, триггер таблицы ссылается на то, чего в базе нет)"},
    {SQLITE_BUSY, "файл занят другой запущенной программой (возможно, второй копией игры)"},
    {SQLITE_LOCKED, "файл занят другой запущенной программой (возможно, второй копией игры)"},
    {SQLITE_READONLY, "файл доступен только для чтения; разрешите запись в него"},
    {SQLITE_FULL, "на диске нет места; освободите место на диске"},
    {SQLITE_IOERR, "ошибка чтения или записи файла"},
    {SQLITE_NOTADB, "файл не является базой данных"},
    {SQLITE_CORRUPT, "файл базы данных повреждён"},
    {SQLITE_CANTOPEN, "файл не удалось открыть"},
    {SQLITE_PERM, "нет прав на доступ к файлу"},
    {SQLITE_NOMEM, "не хватает памяти"},
}};

// A rule of a table that a record broke, by its extended code: in words, and,
// where SQLite names the fields at fault, around their names.
struct RuleText {
    int code;
    std::string_view text;
    std::string_view beforeFields;  // empty: SQLite names no field for this rule
    std::string_view afterFields;
};

constexpr std::array<RuleText, 6> kRuleTexts{{
    {SQLITE_CONSTRAINT_NOTNULL, "поле, которое не может оставаться пустым, осталось без значения", "поле ",
     " не может оставаться пустым, а значения для него нет"},
    {SQLITE_CONSTRAINT_CHECK, "запись не проходит проверку, заданную в таблице (CHECK)", {}, {}},
    {SQLITE_CONSTRAINT_UNIQUE, "значение повторяется в поле, где таблица требует неповторяющихся значений",
     "значение поля ", " повторяется, а таблица требует в нём неповторяющихся значений"},
    {SQLITE_CONSTRAINT_PRIMARYKEY, "значение ключа таблицы повторяется, а повторы в нём запрещены",
     "значение ключевого поля ", " повторяется, а повторы в нём запрещены"},
    {SQLITE_CONSTRAINT_TRIGGER, "триггер таблицы запретил это действие (RAISE)", {}, {}},
    {SQLITE_CONSTRAINT_DATATYPE, "значение не подходит к типу поля строгой (STRICT) таблицы",
     "значение не подходит к типу поля ", " строгой (STRICT) таблицы"},
}};

// Any other rule of a table, by the primary code.
constexpr std::string_view kAnyRule = "запись нарушает ограничение, заданное в таблице";

template <typename Row, std::size_t N>
const Row* find(const std::array<Row, N>& texts, int code) {
    const auto found = std::find_if(texts.begin(), texts.end(), [code](const Row& row) { return row.code == code; });
    return found == texts.end() ? nullptr : &*found;
}

// The fields SQLite's message names after "failed: " ("UNIQUE constraint
// failed: WorkCity.Name, WorkCity.Note") or " column ", each without its
// table where that is the table at hand; empty when it names none.
std::string fieldsNamed(std::string_view sqliteMessage, std::string_view table) {
    std::string_view list;
    for (const std::string_view marker : {std::string_view("failed: "), std::string_view(" column ")})
        if (const auto at = sqliteMessage.rfind(marker); at != std::string_view::npos) {
            list = sqliteMessage.substr(at + marker.size());
            break;
        }
    std::string fields;
    while (!list.empty()) {
        const auto comma = list.find(", ");
        std::string_view field = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 2);
        if (const auto dot = field.find('.'); dot != std::string_view::npos && sameSqlName(field.substr(0, dot), table))
            field.remove_prefix(dot + 1);
        fields += (fields.empty() ? "" : ", ") + std::string(field);
    }
    return fields;
}

std::string ruleText(const RuleText& rule, std::string_view table, std::string_view sqliteMessage) {
    if (rule.beforeFields.empty()) return std::string(rule.text);
    const std::string fields = fieldsNamed(sqliteMessage, table);
    if (fields.empty()) return std::string(rule.text);
    return std::string(rule.beforeFields) + fields + std::string(rule.afterFields);
}

}  // namespace

std::string describeTableFault(const std::filesystem::path& file, std::string_view table, std::string_view what) {
    return "База данных " + quotedPath(file) + ", таблица " + std::string(table) + ": " + std::string(what) + ".";
}

std::string describeSqliteFailure(int code, const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view doing, std::string_view table, std::string_view sqliteMessage) {
    const std::string what = std::string(doing) + ": ";
    if (const ResultText* folderText = find(kFolderTexts, code))
        return "Папка " + quotedPath(folder) + " базы данных " + quotedPath(file) + ": " + what +
               std::string(folderText->text) + ".";
    std::string text;
    if (const RuleText* rule = find(kRuleTexts, code))
        text = ruleText(*rule, table, sqliteMessage);
    else if ((code & 0xFF) == SQLITE_CONSTRAINT)
        text = kAnyRule;
    else if (const ResultText* known = find(kFileTexts, code & 0xFF))
        text = known->text;
    else
        text = "ошибка базы данных, код " + std::to_string(code);
    if (!table.empty()) return describeTableFault(file, table, what + text);
    return "База данных " + quotedPath(file) + ": " + what + text + ".";
}

}  // namespace pelkora
