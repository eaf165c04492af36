#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Pellan::Morsk::DB {

class SqlCipherConnection;

// Opens and keys an encrypted file on a worker thread while the rest of the
// start-up runs: the cipher stretches the pass phrase into the page key with
// many hash rounds when the first page is read (tens of milliseconds), and
// nothing of the start-up needs the file before the player data loads. The
// file and its format are the ordinary ones; only where the work runs moves.
//
// The worker writes no log and touches nothing but the file: an open that
// fails is simply not handed out, and the ordinary open on the game thread
// meets the same failure and reports it as it always did.
class SqlCipherPreparedOpen {
public:
    // Starts at once, making the file's folder when missing. Whether the file
    // was there is noted first, on the calling thread: the open creates a
    // missing file.
    // `prepareNewFile` runs on the worker on a file that was not there (the
    // owner's empty tables): the first write of a new file waits for the disk
    // to create its log, which the game thread then does not.
    // `beforeOpen`, when given, runs first on the worker: tests hold the
    // worker there to play a start that outruns the key derivation.
    using Preparation = std::function<void(SqlCipherConnection&)>;
    SqlCipherPreparedOpen(std::string path, std::string passPhrase, Preparation prepareNewFile = {},
                          std::function<void()> beforeOpen = {});
    // Waits for the worker; a connection never taken is closed.
    ~SqlCipherPreparedOpen();
    SqlCipherPreparedOpen(const SqlCipherPreparedOpen&) = delete;
    SqlCipherPreparedOpen& operator=(const SqlCipherPreparedOpen&) = delete;

    const std::string& Path() const { return _path; }
    const std::string& PassPhrase() const { return _passPhrase; }
    bool FileExistedBefore() const { return _existed; }
    // Whether `prepareNewFile` ran to its end; read after Take.
    bool NewFilePrepared() const { return _prepared; }
    // Whether the worker has ended (or never started), so that Take and
    // Abandon will not wait.
    bool IsDone() const { return _done.load(std::memory_order_acquire); }

    // Waits for the worker, then hands out its connection when it opened
    // exactly this file with exactly this pass phrase; nothing otherwise (the
    // caller opens the file itself). At most once.
    std::unique_ptr<SqlCipherConnection> Take(const std::string& path, std::string_view passPhrase);
    // Waits for the worker and closes its connection; a file that was not
    // there before is removed, with its journal and log, so that an open with
    // another pass phrase finds no file rather than one it cannot read.
    void Abandon();

private:
    void Run();
    void Join();

    std::string _path;
    std::string _passPhrase;
    Preparation _prepareNewFile;
    std::function<void()> _beforeOpen;
    bool _existed = false;
    bool _prepared = false;
    std::unique_ptr<SqlCipherConnection> _connection;
    std::atomic<bool> _done{false};
    std::thread _worker;
};

} // namespace Pellan::Morsk::DB
