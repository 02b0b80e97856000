/*
 * Keeps debug and error lines in one shared list in memory and prints some of them to standard
 * error. Both levels go through write, which either raises the count of the level's last line or
 * appends a new entry. A repeat count is printed late, once a different line of the same level
 * arrives or the log is cleared. The state refers to entries by index, so whatever removes entries
 * must also correct those indices.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

// Bounds memory in very long runs; far above what the state document and tests read.
constexpr std::size_t kMaxEntries = 100000;
constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);
constexpr std::size_t kLevels = 2;

// Indices rather than pointers, because growing the vector moves its entries.
struct LogState {
    std::vector<LogEntry> entries;
    bool verbose = false;
    bool printing = true;
    // Per level: the last kept line (repeats of it fold into it even when lines of the other
    // level come between) and whether repeats of it wait to be reported.
    std::array<std::size_t, kLevels> last{kNoEntry, kNoEntry};
    std::array<bool, kLevels> pendingRepeat{};
    std::size_t lastPrinted = kNoEntry;  // the entry printed most recently
};

LogState& logState() {
    // Built on first use, so logging works even from the initialisers of other static objects.
    static LogState s;
    return s;
}

std::size_t levelIndex(LogEntry::Level level) {
    return level == LogEntry::Level::Error ? 1 : 0;
}

bool printed(LogEntry::Level level) {
    // The printing switch overrules both levels; verbose matters for debug lines alone.
    return logState().printing && (level == LogEntry::Level::Error || logState().verbose);
}

const char* prefixOf(LogEntry::Level level) {
    return level == LogEntry::Level::Error ? "error: " : "";
}

// Reports how often the last line of a level was repeated; the line is named again when other
// printed lines came after it.
void flushRepeat(std::size_t level) {
    LogState& s = logState();
    if (!s.pendingRepeat[level])
        return;
    // Cleared before the printing test, so repeats gathered while a level is silent are not
    // reported later.
    s.pendingRepeat[level] = false;
    const LogEntry& entry = s.entries[s.last[level]];
    if (!printed(entry.level))
        return;
    // The short form makes sense only directly below the line it refers to. The count includes the
    // first occurrence: a line written three times reports 3.
    if (s.lastPrinted == s.last[level]) {
        std::fprintf(stderr, "  (repeated %d times)\n", entry.count);
    } else {
        std::fprintf(stderr, "%s%s (repeated %d times)\n", prefixOf(entry.level),
                     entry.text.c_str(), entry.count);
    }
    s.lastPrinted = s.last[level];
}

// Removes a tenth of the limit at once, so the costly shift of the vector happens once in 10000
// new entries rather than on each. Saved indices move down with it: 99999 becomes 89999, while
// 4000 was dropped and becomes kNoEntry.
void dropOldest() {
    LogState& s = logState();
    const std::size_t dropped = kMaxEntries / 10;
    s.entries.erase(s.entries.begin(), s.entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    for (std::size_t* index : {&s.last[0], &s.last[1], &s.lastPrinted}) {
        if (*index != kNoEntry)
            *index = *index >= dropped ? *index - dropped : kNoEntry;
    }
    // A pending flag without an entry would make flushRepeat index the vector with kNoEntry.
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (s.last[level] == kNoEntry)
            s.pendingRepeat[level] = false;
    }
}

void write(LogEntry::Level level, const std::string& text) {
    LogState& s = logState();
    const std::size_t l = levelIndex(level);
    // Compares with the last line of the same level only: debug "a", error "x", debug "a" leaves
    // two entries, the first with count 2.
    if (s.last[l] != kNoEntry && s.entries[s.last[l]].text == text) {
        s.entries[s.last[l]].count++;
        s.pendingRepeat[l] = true;
        return;
    }
    // Must run before last[l] is overwritten, as the report reads the old entry through it.
    flushRepeat(l);
    if (s.entries.size() >= kMaxEntries)
        dropOldest();
    s.entries.push_back({level, text, 1});
    s.last[l] = s.entries.size() - 1;
    if (printed(level)) {
        std::fprintf(stderr, "%s%s\n", prefixOf(level), text.c_str());
        s.lastPrinted = s.last[l];
    }
}

}  // namespace

void Log::debug(const std::string& text) {
    write(LogEntry::Level::Debug, text);
}

void Log::error(const std::string& text) {
    write(LogEntry::Level::Error, text);
}

void Log::setVerbose(bool verbose) {
    logState().verbose = verbose;
}

void Log::setPrinting(bool printing) {
    logState().printing = printing;
}

const std::vector<LogEntry>& Log::entries() {
    return logState().entries;
}

std::vector<std::string> Log::lastLines(std::size_t n) {
    const auto& all = logState().entries;
    std::vector<std::string> lines;
    // Tests the size first because the unsigned subtraction would wrap when n exceeds it.
    std::size_t first = all.size() > n ? all.size() - n : 0;
    for (std::size_t i = first; i < all.size(); ++i) {
        std::string line = all[i].text;
        if (all[i].count > 1)
            line += " (repeated " + std::to_string(all[i].count) + " times)";
        lines.push_back(std::move(line));
    }
    return lines;
}

bool Log::contains(const std::string& part) {
    return count(part) > 0;
}

int Log::count(const std::string& part) {
    int n = 0;
    for (const auto& entry : logState().entries) {
        if (entry.text.find(part) != std::string::npos)
            n += entry.count;
    }
    return n;
}

// Pending counts are reported first, while their entries still exist. The verbose and printing
// settings stay as they are.
void Log::clear() {
    LogState& s = logState();
    for (std::size_t level = 0; level < kLevels; ++level)
        flushRepeat(level);
    s.entries.clear();
    s.last = {kNoEntry, kNoEntry};
    s.lastPrinted = kNoEntry;
}

}  // namespace engine
