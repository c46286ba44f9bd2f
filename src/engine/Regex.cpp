// Engine::Regex on PCRE2 in UTF mode with Unicode properties, so "\w", "\s" and ranges work on code points.

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Text.h"

namespace Engine {

namespace {

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// The text as PCRE2 takes it: itself when it is UTF-8; otherwise a copy (kept in `store`) with the broken
// sequences replaced, as the code point view of Text reads them.
std::string_view Subject(std::string_view text, std::string& store) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text;
    store = Text::ToUtf8(Text::ToCodePoints(text));
    return store == text ? text : std::string_view(store);
}

// Where the next code point starts after `at`.
size_t NextCodePoint(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

struct Regex::Impl {
    std::string pattern;
    pcre2_code* code = nullptr;
    ~Impl() { pcre2_code_free(code); }

    MatchData NewMatchData() const {
        return MatchData(pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    }

    // The match from `start`: true with the groups in `data`; false for none. A matching error (a limit
    // reached) is logged and reads as none.
    bool Find(std::string_view subject, size_t start, uint32_t options, pcre2_match_data* data) const {
        const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start,
                                   options, data, nullptr);
        if (rc >= 0) return true;
        if (rc != PCRE2_ERROR_NOMATCH)
            Debug::LogError("Regular expression \"" + pattern + "\" failed: " + ErrorText(rc));
        return false;
    }

    std::vector<std::string> Groups(std::string_view subject, pcre2_match_data* data) const {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        const uint32_t count = pcre2_get_ovector_count(data);
        std::vector<std::string> groups;
        uint32_t captures = 0;
        pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
        for (uint32_t i = 0; i <= captures && i < count; ++i) {
            const PCRE2_SIZE from = ovector[2 * i], to = ovector[2 * i + 1];
            groups.push_back(from == PCRE2_UNSET ? std::string()
                                                 : std::string(subject.substr(from, to - from)));
        }
        return groups;
    }
};

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (!code) {
        Debug::LogError("Bad regular expression \"" + std::string(pattern) + "\": " + ErrorText(error) +
                        " at offset " + std::to_string(offset));
        return;
    }
    auto impl = std::make_shared<Impl>();
    impl->pattern = pattern;
    impl->code = code;
    impl_ = std::move(impl);
}

bool Regex::IsMatch(std::string_view text) const {
    return Match(text).has_value();
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const {
    if (!impl_) return std::nullopt;
    std::string store;
    const std::string_view subject = Subject(text, store);
    const MatchData data = impl_->NewMatchData();
    if (!data || !impl_->Find(subject, 0, 0, data.get())) return std::nullopt;
    return impl_->Groups(subject, data.get());
}

std::string Regex::Replace(
    std::string_view text,
    const std::function<std::string(const std::vector<std::string>&)>& evaluator) const {
    if (!impl_) return std::string(text);
    std::string store;
    const std::string_view subject = Subject(text, store);
    const MatchData data = impl_->NewMatchData();
    if (!data) return std::string(text);
    std::string out;
    size_t copied = 0;  // the subject up to here is in `out`
    size_t at = 0;
    uint32_t options = 0;
    // The first search checks the whole subject's UTF-8; the later ones need not again.
    uint32_t checked = 0;
    while (at <= subject.size()) {
        const bool found = impl_->Find(subject, at, options | checked, data.get());
        checked = PCRE2_NO_UTF_CHECK;
        if (!found) {
            if (options == 0) break;
            // No other match where an empty one was: search on from the next code point.
            options = 0;
            at = NextCodePoint(subject, at);
            continue;
        }
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
        out.append(subject.substr(copied, ovector[0] - copied));
        out += evaluator(impl_->Groups(subject, data.get()));
        copied = at = ovector[1];
        // After an empty match, the next one must not be empty at the same place.
        options = ovector[0] == ovector[1] ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
    out.append(subject.substr(copied));
    return out;
}

}  // namespace Engine
