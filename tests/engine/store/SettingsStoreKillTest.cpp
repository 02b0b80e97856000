/*
 * Kills a process while it is writing settings and checks that no write it had reported as
 * finished is lost. In each round a forked child writes to the same directory and sends the number
 * of every finished write through a pipe; the parent kills it, empties the pipe and works out from
 * those numbers which keys and values must be there. This works because both sides compute keys
 * and values from the round and the write number with the same helpers. Expectations add up over
 * the rounds, so a kill must not harm older data either.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <random>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

constexpr int kRounds = 8;

// Write n of a round: most writes add a key of their own (ints and strings alternating); every
// third raises the shared "counter", so later rounds also overwrite what earlier ones wrote.
bool isCounterWrite(std::int32_t n) {
    return n % 3 == 2;
}
std::string keyOf(int round, std::int32_t n) {
    return "r" + std::to_string(round) + "-" + std::to_string(n);
}
// Values keep rising from round to round while a round makes fewer than a million writes: write 2
// of round 1 gives 1000002.
int counterValue(int round, std::int32_t n) {
    return round * 1000000 + n;
}
std::string textOf(int round, std::int32_t n) {
    return "text " + std::to_string(round) + " " + std::to_string(n);
}

// The child: writes until it is killed and tells the parent of every write that returned.
[[noreturn]] void writeUntilKilled(const std::string& dir, int round, int acknowledgements) {
    auto store = SettingsStore::openInDirectory(dir);
    if (!store->isPersistent())
        _exit(3);
    for (std::int32_t n = 0;; ++n) {
        // Writes 0 to 5 are an int, a string, the counter, a string, an int and the counter. The
        // parent repeats this choice when it rebuilds the expected values, so the two must stay
        // alike.
        if (isCounterWrite(n)) {
            store->setInt("counter", counterValue(round, n));
        } else if (n % 2 == 0) {
            store->setInt(keyOf(round, n), n);
        } else {
            store->setString(keyOf(round, n), textOf(round, n));
        }
        // Sent only after the store call has returned, so a number in the pipe stands for a
        // finished write. Four bytes go into a pipe in one piece, so a kill cannot leave half a
        // number.
        if (write(acknowledgements, &n, sizeof n) != sizeof n)
            _exit(4);
    }
}

bool readAcknowledgement(int fd, std::int32_t& n) {
    auto* bytes = reinterpret_cast<char*>(&n);
    std::size_t got = 0;
    while (got < sizeof n) {
        const ssize_t r = read(fd, bytes + got, sizeof n - got);
        if (r <= 0)
            return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

TEST(SettingsStoreKill, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    testsupport::TempDir dir;
    std::mt19937 random(std::random_device{}());
    std::map<std::string, SettingsStore::Value> acknowledged;
    int lastCounter = -1;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The first round is killed while it may still be creating the database.
        const int waitForWrites =
            round == 0 ? 0 : std::uniform_int_distribution<int>(0, 60)(random);
        const auto extraWait =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random));

        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            writeUntilKilled(dir.path(), round, pipeEnds[1]);
        }
        // The parent has to close its copy of the write end, or reading until end of file after
        // the kill would wait forever.
        close(pipeEnds[1]);

        std::int32_t n;
        std::vector<std::int32_t> writes;
        while (static_cast<int>(writes.size()) < waitForWrites &&
               readAcknowledgement(pipeEnds[0], n)) {
            writes.push_back(n);
        }
        std::this_thread::sleep_for(extraWait);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own with status " << status;
        // Bytes in a pipe outlive their writer, so writes acknowledged just before the kill are
        // counted too.
        while (readAcknowledgement(pipeEnds[0], n))
            writes.push_back(n);
        close(pipeEnds[0]);

        for (std::int32_t w : writes) {
            if (isCounterWrite(w)) {
                lastCounter = counterValue(round, w);
            } else if (w % 2 == 0) {
                acknowledged[keyOf(round, w)] = w;
            } else {
                acknowledged[keyOf(round, w)] = textOf(round, w);
            }
        }

        testing::internal::CaptureStderr();
        auto store = SettingsStore::openInDirectory(dir.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the database opens cleanly";
        ASSERT_TRUE(store->isPersistent());
        for (const auto& [key, value] : acknowledged) {
            if (const int* number = std::get_if<int>(&value)) {
                ASSERT_EQ(store->getInt(key, -1), *number) << key;
            } else {
                ASSERT_EQ(store->getString(key, "missing"), std::get<std::string>(value)) << key;
            }
        }
        // A write may land without its acknowledgement, never the other way round.
        if (lastCounter >= 0) {
            // If 1000005 was the last acknowledged value, the file may already hold 1000008.
            EXPECT_GE(store->getInt("counter", -1), lastCounter);
        }
    }
}

}  // namespace
}  // namespace engine
