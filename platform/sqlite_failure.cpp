#include "platform/sqlite_failure.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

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
constexpr std::array<ResultText, 10> kFileTexts{{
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

template <std::size_t N>
const ResultText* find(const std::array<ResultText, N>& texts, int code) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [code](const ResultText& row) { return row.code == code; });
    return found == texts.end() ? nullptr : &*found;
}

}  // namespace

std::string describeTableFault(const std::filesystem::path& file, std::string_view table, std::string_view what) {
    return "База данных " + quotedPath(file) + ", таблица " + std::string(table) + ": " + std::string(what) + ".";
}

std::string describeSqliteFailure(int code, const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view doing) {
    const std::string what = std::string(doing) + ": ";
    if (const ResultText* folderText = find(kFolderTexts, code))
        return "Папка " + quotedPath(folder) + " базы данных " + quotedPath(file) + ": " + what +
               std::string(folderText->text) + ".";
    const ResultText* known = find(kFileTexts, code & 0xFF);
    const std::string text = known ? std::string(known->text) : "ошибка базы данных, код " + std::to_string(code);
    return "База данных " + quotedPath(file) + ": " + what + text + ".";
}

}  // namespace pelkora
