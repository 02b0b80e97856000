#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Bounds memory in very long runs; far above what the state document and tests read.
constexpr std::size_t kMaxEntries = 100000;

struct LogState {
    std::vector<LogEntry> entries;
    bool verbose = false;
    bool printing = true;
    bool pendingRepeat = false;
};

LogState& state() {
    static LogState s;
    return s;
}

bool printed(LogEntry::Level level) {
    return state().printing && (level == LogEntry::Level::Error || state().verbose);
}

void flushRepeat() {
    LogState& s = state();
    if (!s.pendingRepeat)
        return;
    s.pendingRepeat = false;
    const LogEntry& last = s.entries.back();
    if (printed(last.level))
        std::fprintf(stderr, "  (repeated %d times)\n", last.count);
}

void write(LogEntry::Level level, const std::string& text) {
    LogState& s = state();
    if (!s.entries.empty() && s.entries.back().level == level && s.entries.back().text == text) {
        s.entries.back().count++;
        s.pendingRepeat = true;
        return;
    }
    flushRepeat();
    if (s.entries.size() >= kMaxEntries)
        s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 10);
    s.entries.push_back({level, text, 1});
    if (printed(level)) {
        std::fprintf(stderr, "%s%s\n", level == LogEntry::Level::Error ? "error: " : "",
                     text.c_str());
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
    state().verbose = verbose;
}

void Log::setPrinting(bool printing) {
    state().printing = printing;
}

const std::vector<LogEntry>& Log::entries() {
    return state().entries;
}

std::vector<std::string> Log::lastLines(std::size_t n) {
    const auto& all = state().entries;
    std::vector<std::string> lines;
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
    for (const auto& entry : state().entries) {
        if (entry.text.find(part) != std::string::npos)
            n += entry.count;
    }
    return n;
}

void Log::clear() {
    flushRepeat();
    state().entries.clear();
}

}  // namespace engine
