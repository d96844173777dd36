// The history file: record layout, fragments, appends, atomic rewrites, the old file's conversion, the lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <thread>

#include "core/Errors.h"
#include "formats/HistoryFile.h"
#include "support/TestHistory.h"

using namespace ko;
using kotest::drawing;

namespace {

// Gives a test a temporary folder of its own, which QTemporaryDir removes when the struct goes out
// of scope. path() only builds the name ZahlenCH.dat. The file appears once a test writes it or
// has HistoryFile create it, so a test can also start with no history at all.
struct HistoryFolder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath("ZahlenCH.dat"); }
};

}  // namespace

TEST(HistoryFile, RecordLayoutIsLittleEndianWithTheDateAsDouble) {
    HistoryFolder folder;
    auto records = kotest::juneHistory();
    kotest::writeFile(folder.path(), {});
    HistoryFile file(folder.path());
    file.append({records[0], records[1]});
    QByteArray bytes = kotest::readFile(folder.path());
    // Two records of 24 bytes. The date fills the first 8 of each, so the second record's date
    // starts at 24 and its other 16 bytes start at 24 + 8 = 32.
    ASSERT_EQ(bytes.size(), 48);
    double first, second;
    std::memcpy(&first, bytes.constData(), 8);
    std::memcpy(&second, bytes.constData() + 24, 8);
    // Counted in days from 30 December 1899, 44349 is 2 June 2021 and 44352 is three days later.
    EXPECT_EQ(first, 44349.0);
    EXPECT_EQ(second, 44352.0);
    // Both byte arrays are given their length of 16, because the data holds zero bytes. Without it
    // the expected literal would end before its seventh byte.
    EXPECT_EQ(QByteArray(bytes.constData() + 32, 16),
              QByteArray("\x03\x0B\x13\x18\x23\x29\x00\x04\x07\x00\x04\x01\x09\x03\x07\x00", 16));
}

TEST(HistoryFile, EmptyFileHasNoDrawingsAndTrailingFragmentIsIgnoredThenOverwritten) {
    HistoryFolder folder;
    kotest::writeFile(folder.path(), {});
    HistoryFile file(folder.path());
    EXPECT_TRUE(file.snapshot()->empty());

    auto records = kotest::juneHistory();
    // Two whole records and one stray byte make 49 bytes, of which only 48 count. The append has
    // to start at offset 48, over the X. Starting at the end of the file would shift the third
    // record by one byte and break the comparison below.
    kotest::writeFile(folder.path(), kotest::bytesOf({records[0], records[1]}) + "X");
    EXPECT_EQ(file.snapshot()->size(), 2u);
    file.append({records[2]});
    EXPECT_EQ(kotest::readFile(folder.path()), kotest::bytesOf(records));
    EXPECT_EQ(file.snapshot()->records, records);
}

TEST(HistoryFile, SnapshotFollowsChangesMadeByOthers) {
    HistoryFolder folder;
    auto records = kotest::juneHistory();
    kotest::writeFile(folder.path(), kotest::bytesOf({records[0]}));
    HistoryFile file(folder.path());
    auto before = file.snapshot();
    // This compares the pointers, not the records, so it holds only if the second call hands out
    // the same snapshot object.
    EXPECT_EQ(file.snapshot(), before) << "an unchanged file is not read again";
    kotest::writeFile(folder.path(), kotest::bytesOf(records));
    EXPECT_EQ(file.snapshot()->records, records);
    EXPECT_EQ(before->size(), 1u) << "a snapshot never changes under its reader";
}

TEST(HistoryFile, MissingFileIsAnErrorUntilCreated) {
    HistoryFolder folder;
    HistoryFile file(folder.path());
    EXPECT_FALSE(file.exists());
    EXPECT_THROW(file.snapshot(), FileError);
    file.createEmpty();
    EXPECT_TRUE(file.exists());
    EXPECT_TRUE(file.snapshot()->empty());
}

TEST(HistoryFile, RewriteReplacesTheFileWhole) {
    HistoryFolder folder;
    auto records = kotest::juneHistory();
    kotest::writeFile(folder.path(), kotest::bytesOf(records));
    HistoryFile file(folder.path());
    // The second argument names the temporary file, which lies in the history's own folder. It
    // must be gone once the rewrite has succeeded.
    file.rewrite({records[0], records[2]}, "Zahlen.da~");
    EXPECT_EQ(kotest::readFile(folder.path()), kotest::bytesOf({records[0], records[2]}));
    EXPECT_FALSE(QFile::exists(folder.dir.filePath("Zahlen.da~")));
}

TEST(HistoryFile, FailedRewriteLeavesTheHistoryAsItWas) {
    HistoryFolder folder;
    auto records = kotest::juneHistory();
    kotest::writeFile(folder.path(), kotest::bytesOf(records));
    QDir(folder.dir.path()).mkdir("ZahlenCH.dat~");  // the temporary name is taken by a folder
    HistoryFile file(folder.path());
    EXPECT_THROW(file.rewrite({records[0]}, "ZahlenCH.dat~"), FileError);
    // The failure has to come before the history itself is touched, so all three records are still
    // there byte for byte.
    EXPECT_EQ(kotest::readFile(folder.path()), kotest::bytesOf(records));
}

// The lock is the kernel's: a lock file left by a crash, empty or written on another host, costs no waiting
// and stays where it is.
TEST(HistoryFile, ALeftOverLockFileNeverBlocks) {
    // The second content looks like a lock taken by a process on another host. Neither its text
    // nor its mere presence may count as a held lock.
    for (QByteArray content : {QByteArray(), QByteArray("4242\nkugelorakel\nother-host\n")}) {
        HistoryFolder folder;
        kotest::writeFile(folder.path(), {});
        kotest::writeFile(folder.path() + ".lock", content);
        auto before = fileIdentityOf(folder.path() + ".lock");
        HistoryFile file(folder.path());
        // With no waiting time, a lock wrongly taken as held would make the append fail at once
        // instead of only slowing it down.
        file.setLockWait(std::chrono::milliseconds(0));
        file.append(kotest::juneHistory());
        EXPECT_EQ(file.snapshot()->records, kotest::juneHistory());
        // An equal inode shows that the file was neither deleted and created anew nor replaced by
        // a rename. Its content alone could not show that.
        auto after = fileIdentityOf(folder.path() + ".lock");
        ASSERT_TRUE(before && after);
        EXPECT_EQ(after->inode, before->inode) << "the lock file is never replaced";
        EXPECT_EQ(kotest::readFile(folder.path() + ".lock"), content);
    }
}

// A live writer holds the lock: the next one waits for it, and says so when the wait is over.
TEST(HistoryFile, AWriterWaitsForTheOneHoldingTheLock) {
    HistoryFolder folder;
    kotest::writeFile(folder.path(), {});
    int holder = ::open(QFile::encodeName(folder.path() + ".lock").constData(), O_RDWR | O_CREAT, 0644);
    // flock belongs to the open file description, not to the process. This descriptor therefore
    // shuts out the one HistoryFile opens itself, and a single process can play both writers.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    HistoryFile file(folder.path());
    file.setLockWait(std::chrono::milliseconds(100));
    try {
        file.append(kotest::juneHistory());
        ADD_FAILURE() << "the append ran while another writer held the lock";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains("anderen Programm")) << e.message().toStdString();
    }
    // The append that gave up must have written nothing, not even part of a record.
    EXPECT_TRUE(kotest::readFile(folder.path()).isEmpty());

    // The second wait is far longer than the 100 ms until the release, so a slow machine does not
    // make the append time out.
    file.setLockWait(std::chrono::milliseconds(20000));
    // Closing the only descriptor of the lock releases it, so the thread needs no explicit unlock.
    // The append below starts while the lock is still held and goes through once it is free.
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(holder);
    });
    file.append(kotest::juneHistory());
    release.join();
    EXPECT_EQ(file.snapshot()->records, kotest::juneHistory());
}

// A history larger than any real one is refused before it is read, with a message that says why.
TEST(HistoryFile, AFileLargerThan64MiBIsNotRead) {
    HistoryFolder folder;
    QFile huge(folder.path());
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(HistoryFile::kMaxSize + 1));  // sparse: no disk space taken
    huge.close();
    HistoryFile file(folder.path());
    try {
        file.snapshot();
        ADD_FAILURE() << "the file was read";
    } catch (const FileError& e) {
        // The size in the message is rounded up: 64 MiB and one byte reads as 65 MiB. Rounded
        // down, it would claim 64 MiB and contradict the limit named beside it.
        EXPECT_TRUE(e.message().contains("65 MiB")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("höchstens 64 MiB")) << e.message().toStdString();
    }
    // An append refuses the oversized file as well and leaves its length as it was.
    EXPECT_THROW(file.append(kotest::juneHistory()), FileError);
    EXPECT_EQ(QFileInfo(folder.path()).size(), HistoryFile::kMaxSize + 1);
}

TEST(HistoryFile, CreateWithNeverTouchesAnExistingFile) {
    HistoryFolder folder;
    HistoryFile file(folder.path());
    EXPECT_TRUE(file.createWith(kotest::juneHistory()));
    EXPECT_EQ(kotest::readFile(folder.path()), kotest::bytesOf(kotest::juneHistory()));
    // The return value tells whether this call created the file. An existing one gives false and
    // keeps its content, even when it is empty, as the second half shows.
    EXPECT_FALSE(file.createWith({kotest::juneHistory()[0]}));
    kotest::writeFile(folder.path(), {});
    EXPECT_FALSE(file.createWith(kotest::juneHistory()));
    EXPECT_TRUE(kotest::readFile(folder.path()).isEmpty());
}

TEST(HistoryFile, ConvertsTheOldFileOnceAndOnlyWhenNeeded) {
    HistoryFolder folder;
    auto records = kotest::juneHistory();
    QByteArray old;
    // An old record is the first 16 bytes of a new one: date, numbers and Glueckszahl. Three of
    // them make 48 bytes, and the conversion has to widen them to 3 * 24 = 72.
    for (const TZiehung& z : records) old += kotest::bytesOf({z}).left(16);
    kotest::writeFile(folder.dir.filePath("Zahlen.dat"), old);

    ASSERT_TRUE(HistoryFile::convertOldFile(folder.dir.path()));
    auto converted = HistoryFile(folder.path()).snapshot()->records;
    ASSERT_EQ(converted.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(converted[i].Datum, records[i].Datum);
        EXPECT_EQ(converted[i].Zahlen, records[i].Zahlen);
        EXPECT_EQ(converted[i].Glueckszahl, records[i].Glueckszahl);
        // The old records have no room for Replay and Joker, so the conversion fills both with
        // zeros.
        EXPECT_EQ(converted[i].Replay, 0);
        EXPECT_EQ(converted[i].Joker, (std::array<uint8_t, 6>{}));
    }
    EXPECT_EQ(kotest::readFile(folder.path()).size(), 72);
    EXPECT_FALSE(HistoryFile::convertOldFile(folder.dir.path())) << "a second start does not convert again";
    EXPECT_EQ(kotest::readFile(folder.dir.filePath("Zahlen.dat")), old) << "the old file stays unchanged";
}

TEST(HistoryFile, MasksDescribeOnlyPlainRecords) {
    auto plain = drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 42});
    // A mask sets bit n for the number n. The doubled 7 sets one bit only, so five bits stand for
    // six numbers, and 200 has no bit in a 64-bit mask. Both records must be marked as inexact, so
    // that nobody relies on the mask alone.
    auto twice = drawing(QDate(2021, 6, 5), {7, 7, 3, 10, 11, 12});
    auto high = drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 5, 200});
    auto snapshot = HistorySnapshot::fromRecords({plain, twice, high}, {});
    EXPECT_EQ(snapshot->numberMasks[0],
              (1ull << 1) | (1ull << 2) | (1ull << 3) | (1ull << 10) | (1ull << 11) | (1ull << 42));
    EXPECT_TRUE(snapshot->maskExact[0]);
    EXPECT_FALSE(snapshot->maskExact[1]);
    EXPECT_FALSE(snapshot->maskExact[2]);
}
