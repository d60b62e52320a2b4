#include "tests/rules/game_with_database.h"

#include "rules/game_setup.h"

namespace pelkora::test {

GameWithDatabase::GameWithDatabase() { SetStartValues(g); }

}  // namespace pelkora::test
