#include "game/data/storage/SqlCipherError.h"

#include <sqlite3.h>

namespace Pellan::Morsk::DB {

// A wrong pass phrase reads as "not a database"; a file damaged past its
// first page can read as corrupt. Neither is mended by trying again.
SqlCipherError::Kind SqlCipherError::KindOf(int resultCode) {
    int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Kind::NotADatabase : Kind::Failed;
}

} // namespace Pellan::Morsk::DB
