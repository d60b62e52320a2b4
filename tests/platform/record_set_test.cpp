/*
 * Checks Recordset over the game's SQLite database: cursor moves, field reads by name or position,
 * edits, additions, deletions, and the wording of their failures. Each test works on a fresh copy
 * in a GameFolder: runSqlUtf8 prepares tables directly, open() opens the file as the game does,
 * and a second open shows what really reached the file. Text comes back in Windows-1251, so the
 * expected values use the _cp literal.
 */
#include "platform/record_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_files.h"
#include "platform/cp1251.h"
#include "tests/platform/error_text.h"
#include "tests/support/game_folder.h"
#include "tests/support/test_database.h"

namespace pelkora::test {
namespace {

using test::GameFolder;

// Collects each record's Name from first to last. The guard is needed because moveFirst throws on
// an empty table. The cursor ends past the last record.
std::vector<std::string> names(Recordset& table) {
    std::vector<std::string> out;
    if (table.recordCount() == 0) return out;
    for (table.moveFirst(); table.hasCurrent(); table.moveNext()) out.push_back(table.field("Name").asText());
    return out;
}

// Each test gets its own folder copy. open() makes a new connection each time, so values read
// after reopening come from the file, not from the recordset.
class RecordSetTest : public ::testing::Test {
protected:
    std::shared_ptr<Database> open() { return Database::open(folder.file(kDatabaseName)); }
    GameFolder folder;
};

// The recordset is positioned on the first record as soon as it opens. Reading "Name" and position
// 0 must agree, because Name is WorkName's first column.
TEST_F(RecordSetTest, ATableOpensOnItsFirstRecordWithItsExactCount) {
    runSqlUtf8(folder.database(),
               "DELETE FROM WorkName; INSERT INTO WorkName (Name) VALUES ('один'), ('два'), ('три');");
    auto db = open();
    auto work = db->openRecordset("WorkName");
    EXPECT_EQ(work->recordCount(), 3);
    ASSERT_TRUE(work->hasCurrent());
    EXPECT_EQ(work->field("Name").asText(), "один"_cp);
    EXPECT_EQ(work->field(0).asText(), "один"_cp);
}

// With no records there is nothing to move to, so moves and field reads throw instead of leaving
// the cursor undefined.
TEST_F(RecordSetTest, AnEmptyTableHasNoCurrentRecordAndCannotMoveToOne) {
    runSqlUtf8(folder.database(), "DELETE FROM WorkCity;");
    auto work = open()->openRecordset("WorkCity");
    EXPECT_EQ(work->recordCount(), 0);
    EXPECT_FALSE(work->hasCurrent());
    EXPECT_THROW(work->moveFirst(), StoreError);
    EXPECT_THROW(work->moveLast(), StoreError);
    EXPECT_THROW(work->field("Name"), StoreError);
}

// Deleting leaves no current record. The next move lands on the record after the deleted one, here
// В. Д is added after Г is deleted and must come last, not in Г's old place, both in the open
// recordset and after reopening.
TEST_F(RecordSetTest, RecordsKeepTheOrderTheyWereAddedInLessTheDeletedOnes) {
    runSqlUtf8(folder.database(),
               "DELETE FROM WorkName; INSERT INTO WorkName (Name) VALUES ('А'), ('Б'), ('В'), ('Г');");
    {
        auto db = open();
        auto work = db->openRecordset("WorkName");
        work->moveNext();
        work->deleteCurrent();  // Б
        EXPECT_EQ(work->recordCount(), 3);
        EXPECT_FALSE(work->hasCurrent());
        work->moveNext();
        EXPECT_EQ(work->field("Name").asText(), "В"_cp);
        work->moveLast();
        work->deleteCurrent();  // Г: the newest, whose number SQLite would hand out again
        work->addNew();
        work->setField("Name", FieldValue(std::string("Д"_cp)));
        work->update();
        EXPECT_EQ(names(*work),
                  (std::vector<std::string>{std::string("А"_cp), std::string("В"_cp), std::string("Д"_cp)}));
    }
    auto again = open()->openRecordset("WorkName");
    EXPECT_EQ(names(*again), (std::vector<std::string>{std::string("А"_cp), std::string("В"_cp), std::string("Д"_cp)}));
}

// Players holds 3 records, so two steps back from the last reach the first. A third step leaves
// the cursor before the first record, where a further step or a field read throws, just as past
// the last. Field 4 serves only to tell the records apart.
TEST_F(RecordSetTest, MovesWalkBothWaysAndRefuseToGoPastTheEnds) {
    auto players = open()->openRecordset("Players");
    ASSERT_EQ(players->recordCount(), 3);
    players->moveLast();
    const auto last = players->field(4);
    players->movePrevious();
    players->movePrevious();
    const auto first = players->field(4);
    players->movePrevious();
    EXPECT_FALSE(players->hasCurrent());
    EXPECT_THROW(players->movePrevious(), StoreError);
    players->moveFirst();
    EXPECT_EQ(players->field(4), first);
    players->moveNext();
    players->moveNext();
    EXPECT_EQ(players->field(4), last);
    players->moveNext();
    EXPECT_FALSE(players->hasCurrent());
    EXPECT_THROW(players->moveNext(), StoreError);
    EXPECT_THROW(players->field(0), StoreError);
}

// Players has 8 fields. A field read by its listed name must equal the same field read by
// position.
TEST_F(RecordSetTest, FieldsReadTheSameByNameAndByPosition) {
    auto players = open()->openRecordset("Players");
    ASSERT_EQ(players->fieldNames().size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(players->field(players->fieldNames()[i]), players->field(i)) << i;
    EXPECT_TRUE(players->field("Krutoy").isText());
    EXPECT_TRUE(players->field("KrutoyBon").isNumber());
    EXPECT_EQ(players->field("krutoybon"), players->field("KrutoyBon"));  // names are not case-sensitive
}

// Edits the second record. Position 5 is KrutoyBon and position 1 is Krutoy, so the text "1234"
// must read back as the number 1234 after reopening. The record stays second and the count stays
// 3.
TEST_F(RecordSetTest, AnEditedRecordKeepsItsPlaceAndItsNewValues) {
    {
        auto db = open();
        auto players = db->openRecordset("Players");
        players->moveNext();
        players->edit();
        players->setField(5, FieldValue(std::string("1234")));  // the name box hands over text
        players->setField(1, FieldValue(std::string("Хабаров"_cp)));
        players->update();
        ASSERT_TRUE(players->hasCurrent());
        EXPECT_EQ(players->field(1).asText(), "Хабаров"_cp);
    }
    auto players = open()->openRecordset("Players");
    players->moveFirst();
    players->moveNext();
    EXPECT_EQ(players->field("Krutoy").asText(), "Хабаров"_cp);
    EXPECT_EQ(players->field("KrutoyBon"), FieldValue(std::int64_t{1234}));
    EXPECT_EQ(players->recordCount(), 3);
}

// With no move the first record is edited. An empty string must be stored as empty text, while a
// default FieldValue must be stored as null.
TEST_F(RecordSetTest, EmptyTextAndNoValueStayDistinct) {
    {
        auto players = open()->openRecordset("Players");
        players->edit();
        players->setField("Student", FieldValue(std::string()));
        players->setField("StudentBon", FieldValue());
        players->update();
    }
    auto players = open()->openRecordset("Players");
    EXPECT_TRUE(players->field("Student").isText());
    EXPECT_EQ(players->field("Student").asText(), "");
    EXPECT_TRUE(players->field("StudentBon").isNull());
}

// setField and update both need a prior edit or addNew. Position 8 is one past the 8 fields. An
// unknown field's message must name both the table and the field.
TEST_F(RecordSetTest, MisuseIsRefusedWithTheTableNamed) {
    auto players = open()->openRecordset("Players");
    EXPECT_THROW(players->setField("Krutoy", FieldValue(std::string("x"))), StoreError);  // no edit
    EXPECT_THROW(players->update(), StoreError);
    players->edit();
    EXPECT_THROW(players->setField(8, FieldValue()), StoreError);
    try {
        players->setField("Nobody", FieldValue());
        FAIL() << "an unknown field was accepted";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("Players"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Nobody"), std::string::npos) << error.what();
    }
}

// A name with a semicolon or a quote is refused before any SQL runs, and so is a table that does
// not exist. WordCity's only field is Name.
TEST_F(RecordSetTest, TableNamesOtherThanPlainIdentifiersNeverReachTheDatabase) {
    auto db = open();
    EXPECT_THROW(db->openRecordset("Players; DROP TABLE WordCity"), StoreError);
    EXPECT_THROW(db->openRecordset("Players\""), StoreError);
    EXPECT_THROW(db->openRecordset("NoSuchTable"), StoreError);
    EXPECT_EQ(db->openRecordset("WordCity")->fieldNames(), std::vector<std::string>{"Name"});
}

// Fields the game never reads may have any name: quotes, blanks, Cyrillic, and
// the names SQLite also gives a record's number.
TEST_F(RecordSetTest, FieldsOfAnyNameAreReadAndWrittenAndKeepTheRecordOrder) {
    // The columns named rowid and OID hide two of SQLite's names for the record number, while
    // _rowid_ stays free. The OID values 30, 20, 10 run opposite to the insertion order, so
    // names() coming out as А, Б, В shows the records are ordered by the hidden number, not by
    // that column.
    runSqlUtf8(
        folder.database(),
        "DROP TABLE WorkName;"
        "CREATE TABLE WorkName (\"Word \"\"Note\"\"\" TEXT, rowid TEXT, OID INTEGER, \"Заметка\" TEXT, name TEXT);"
        "INSERT INTO WorkName VALUES ('a', 'z', 30, 'первая', 'А'), ('b', 'y', 20, 'вторая', 'Б'),"
        "                            ('c', 'x', 10, 'третья', 'В');");
    // The first name is the column name with its doubled quotes collapsed.
    const std::vector<std::string> fields{"Word \"Note\"", "rowid", "OID", "Заметка", "name"};
    {
        auto db = open();
        auto work = db->openRecordset("WorkName");
        EXPECT_EQ(work->fieldNames(), fields);
        // Name lookup ignores case ("NAME" finds name) but matches whole names only, so "Note"
        // finds nothing.
        EXPECT_EQ(work->fieldPosition("Заметка"), 3);
        EXPECT_EQ(work->fieldPosition("NAME"), 4);
        EXPECT_EQ(work->fieldPosition("Note"), std::nullopt);
        EXPECT_EQ(names(*work),
                  (std::vector<std::string>{std::string("А"_cp), std::string("Б"_cp), std::string("В"_cp)}));
        work->moveFirst();
        EXPECT_EQ(work->field("Word \"Note\"").asText(), "a");
        EXPECT_EQ(work->field(1).asText(), "z");
        // "oid" here reads the column, 30, not the record's number.
        EXPECT_EQ(work->field("oid"), FieldValue(std::int64_t{30}));
        EXPECT_EQ(work->field("Заметка").asText(), "первая"_cp);
        work->edit();
        work->setField("Заметка", FieldValue(std::string("новая"_cp)));
        work->setField("Word \"Note\"", FieldValue(std::string("d")));
        work->update();
        work->moveNext();
        work->deleteCurrent();  // Б
        work->addNew();
        work->setField("Name", FieldValue(std::string("Г"_cp)));
        work->update();
    }
    auto work = open()->openRecordset("WorkName");
    EXPECT_EQ(names(*work), (std::vector<std::string>{std::string("А"_cp), std::string("В"_cp), std::string("Г"_cp)}));
    work->moveFirst();
    EXPECT_EQ(work->field(0).asText(), "d");
    EXPECT_EQ(work->field(3).asText(), "новая"_cp);
    EXPECT_EQ(work->field("rowid").asText(), "z");
    work->moveLast();
    // The added record set only Name, so its rowid column is null.
    EXPECT_TRUE(work->field("rowid").isNull());
}

// With ROWID, _rowid_ and oid all taken as columns, the record number cannot be reached, so the
// table is refused at open.
TEST_F(RecordSetTest, ATableWhoseFieldsHideEveryNameOfTheRecordNumberIsRefused) {
    runSqlUtf8(folder.database(),
               "DROP TABLE WorkName; CREATE TABLE WorkName (ROWID TEXT, _rowid_ TEXT, oid TEXT, Name TEXT);");
    const std::string message = test::errorText<StoreError>([&] { open()->openRecordset("WorkName"); });
    EXPECT_NE(message.find("WorkName"), std::string::npos) << message;
    EXPECT_NE(message.find("закрывают номера записей"), std::string::npos) << message;
}

// A rule a player may give a table, and what the record operation that
// breaks it says after "База данных «…», таблица WorkName: ".
struct BrokenRule {
    // Chooses which step must fail: opening the table, adding a record named "слово" (Cyrillic),
    // or deleting the first record.
    enum Operation { open, add, remove };
    const char* name;
    const char* sql;  // run on the builder's database
    Operation operation;
    const char* said;
};

// Makes gtest print a parameter by its name in failure output instead of as raw bytes.
void PrintTo(const BrokenRule& rule, std::ostream* os) { *os << rule.name; }

// Reuses the fixture's folder and open() for each rule.
class TableRule : public RecordSetTest, public ::testing::WithParamInterface<BrokenRule> {};

// The rule is applied to the file before the bytes are taken, so the comparison covers only the
// game's own operation. Whichever step fails, the message must be the fixed prefix plus the rule's
// wording and a period, and the file must stay byte for byte the same.
TEST_P(TableRule, ThatARecordBreaksIsNamedInWordsWithTheTableAndNothingIsStored) {
    const BrokenRule& rule = GetParam();
    runSqlUtf8(folder.database(), rule.sql);
    const auto file = folder.database();
    const std::string before = GameFolder::bytesOf(file);
    auto db = open();
    std::unique_ptr<Recordset> work;
    const std::string message = test::errorText<StoreError>([&] {
        work = db->openRecordset("WorkName");
        if (rule.operation == BrokenRule::add) {
            work->addNew();
            work->setField("Name", FieldValue(std::string("слово"_cp)));
            work->update();
        }
        if (rule.operation == BrokenRule::remove) work->deleteCurrent();
    });
    EXPECT_EQ(message, "База данных «" + file.string() + "», таблица WorkName: " + rule.said + ".");
    EXPECT_FALSE(test::hasEnglishPhrase(message)) << message;
    // work is still null in the open case, because openRecordset threw before the assignment.
    // Otherwise the recordset's count must match the file, so a refused record is not counted.
    if (work) {
        EXPECT_EQ(work->recordCount(), countRecords(file, "WorkName"));
    }
    EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
}

// The cases cover tables without record numbers, NOT NULL columns (including one reached through a
// table whose name differs only in case, and one in a table a trigger writes), CHECK, single and
// combined UNIQUE, PRIMARY KEY, STRICT types, and triggers that raise, that silently drop the
// insert, or that name a dropped table. Rules that drop a record without an error must still be
// reported as a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableRule,
    ::testing::Values(
        BrokenRule{"NoRecordNumbers",
                   "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT PRIMARY KEY) WITHOUT ROWID;",
                   BrokenRule::open, "она создана без номеров записей (rowid), а игра различает записи по ним"},
        BrokenRule{"FieldThatMustNotStayEmpty",
                   "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT, Taken TEXT NOT NULL);", BrokenRule::add,
                   "не удалось сохранить запись: поле Taken не может оставаться пустым, а значения для него нет"},
        BrokenRule{"TableNameInOtherLetters",
                   "DROP TABLE WorkName; CREATE TABLE WORKNAME (Name TEXT, Taken TEXT NOT NULL DEFAULT 'да', "
                   "Mark INTEGER NOT NULL);",
                   BrokenRule::add,
                   "не удалось сохранить запись: поле Mark не может оставаться пустым, а значения для него нет"},
        BrokenRule{
            "RuleOfATableATriggerWrites",
            "CREATE TABLE Taken (Word TEXT, Note TEXT NOT NULL);"
            "CREATE TRIGGER KeepTaken AFTER INSERT ON WorkName BEGIN INSERT INTO Taken (Word) VALUES (NEW.Name); END;",
            BrokenRule::add,
            "не удалось сохранить запись: поле Taken.Note не может оставаться пустым, а значения для него нет"},
        BrokenRule{"Check", "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT CHECK (length(Name) > 5));",
                   BrokenRule::add,
                   "не удалось сохранить запись: запись не проходит проверку, заданную в таблице (CHECK)"},
        BrokenRule{
            "Unique",
            "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT UNIQUE); INSERT INTO WorkName VALUES ('слово');",
            BrokenRule::add,
            "не удалось сохранить запись: значение поля Name повторяется, а таблица требует в нём "
            "неповторяющихся значений"},
        BrokenRule{"UniqueTogether",
                   "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT, Mark TEXT DEFAULT 'x', UNIQUE (Mark, Name));"
                   "INSERT INTO WorkName (Name) VALUES ('слово');",
                   BrokenRule::add,
                   "не удалось сохранить запись: значение поля Mark, Name повторяется, а таблица требует в нём "
                   "неповторяющихся значений"},
        BrokenRule{"PrimaryKey",
                   "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT PRIMARY KEY); INSERT INTO WorkName VALUES "
                   "('слово');",
                   BrokenRule::add,
                   "не удалось сохранить запись: значение ключевого поля Name повторяется, а повторы в нём запрещены"},
        BrokenRule{"StrictType", "DROP TABLE WorkName; CREATE TABLE WorkName (Name INTEGER) STRICT;", BrokenRule::add,
                   "не удалось сохранить запись: значение не подходит к типу поля Name строгой (STRICT) таблицы"},
        BrokenRule{"TriggerRefusingWords",
                   "CREATE TRIGGER NoWords BEFORE INSERT ON WorkName WHEN NEW.Name = 'слово' "
                   "BEGIN SELECT RAISE(ABORT, 'no more words'); END;",
                   BrokenRule::add, "не удалось сохранить запись: триггер таблицы запретил это действие (RAISE)"},
        BrokenRule{"TriggerDroppingWords",
                   "CREATE TRIGGER DropWords BEFORE INSERT ON WorkName BEGIN SELECT RAISE(IGNORE); END;",
                   BrokenRule::add,
                   "не удалось сохранить запись: таблица отбросила её, не сообщив об ошибке (правило IGNORE её "
                   "триггера или ограничения)"},
        BrokenRule{"UniqueDroppingRepeats",
                   "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT UNIQUE ON CONFLICT IGNORE);"
                   "INSERT INTO WorkName VALUES ('слово');",
                   BrokenRule::add,
                   "не удалось сохранить запись: таблица отбросила её, не сообщив об ошибке (правило IGNORE её "
                   "триггера или ограничения)"},
        BrokenRule{"TriggerOfATableSinceDropped",
                   "CREATE TABLE Taken (Word TEXT);"
                   "CREATE TRIGGER KeepTaken AFTER INSERT ON WorkName BEGIN INSERT INTO Taken VALUES (NEW.Name); END;"
                   "DROP TABLE Taken;",
                   BrokenRule::add,
                   "не удалось сохранить запись: ошибка в устройстве базы (возможно, триггер таблицы ссылается на то, "
                   "чего в базе нет)"},
        BrokenRule{"TriggerRefusingDeletes",
                   "CREATE TRIGGER KeepWords BEFORE DELETE ON WorkName BEGIN SELECT RAISE(FAIL, 'keep'); END;",
                   BrokenRule::remove, "не удалось удалить запись: триггер таблицы запретил это действие (RAISE)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Transaction is declared after work, so it is destroyed first, at the end of the block,
// without a commit. The 5 records seen inside the block must be gone after reopening.
TEST_F(RecordSetTest, AnUncommittedTransactionLeavesNothingBehind) {
    runSqlUtf8(folder.database(), "DELETE FROM WorkCity;");
    {
        auto db = open();
        auto work = db->openRecordset("WorkCity");
        Transaction transaction(*db);
        for (int i = 0; i < 5; ++i) {
            work->addNew();
            work->setField("Name", FieldValue(std::string("ф"_cp)));
            work->update();
        }
        EXPECT_EQ(work->recordCount(), 5);
    }
    EXPECT_EQ(open()->openRecordset("WorkCity")->recordCount(), 0);
}

TEST_F(RecordSetTest, TextOutsideWindows1251IsReportedNotMangled) {
    // Puts UTF-8 text that Windows-1251 cannot hold into the first player's Krutoy. Reading that
    // field must throw rather than return altered text, and the record's other fields must still
    // read.
    runSqlUtf8(folder.database(), "UPDATE Players SET Krutoy = '日本' WHERE rowid = (SELECT min(rowid) FROM Players);");
    auto players = open()->openRecordset("Players");
    EXPECT_THROW(players->field("Krutoy"), StoreError);
    EXPECT_NO_THROW(players->field("Student"));
}

// Text converts to a number only as plain decimal digits with an optional minus sign. Blanks,
// exponents, a plus sign, trailing letters, values beyond 64 bits and empty text give no number,
// and null gives none either. A number converts to decimal text, and null converts to empty text.
TEST(FieldValue, NumbersAndTextConvertOnlyWhenPlain) {
    EXPECT_EQ(FieldValue(std::string("120")).asNumber(), 120);
    EXPECT_EQ(FieldValue(std::string("-7")).asNumber(), -7);
    for (const char* text : {"", " 12", "12 ", "1e3", "+5", "12a", "99999999999999999999"})
        EXPECT_FALSE(FieldValue(std::string(text)).asNumber().has_value()) << text;
    EXPECT_FALSE(FieldValue().asNumber().has_value());
    EXPECT_EQ(FieldValue(std::int64_t{-42}).asText(), "-42");
    EXPECT_EQ(FieldValue().asText(), "");
}

}  // namespace
}  // namespace pelkora::test
