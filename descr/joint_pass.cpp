// One pass for a run of entries: whether the run allows it, the occurrences
// of all its names found together, and the result written once.
#include "descr/joint_pass.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "descr/check/turn_check.h"
#include "descr/game_markup.h"
#include "descr/shared/simd.h"

namespace descr {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kTwoNames = kNone - 1;  // EntryAt: two names begin at the place
// Longer runs are applied one by one: every pair of a run is compared once,
// and a few hundred entries cost a fraction of a millisecond.
constexpr std::size_t kMaxEntries = 512;
// Up to this many different first bytes, candidates are found sixteen places
// at a time.
constexpr std::size_t kVectorFirstBytes = 4;
// How far the check's reading of a turn looks before and after an occurrence
// (turn_check.cpp): back to a colour tag that ends at it, on to the end of a
// tag whose "|" is inside it.
constexpr std::size_t kTurnReach = kColourTagSize;

// Whether `value` holds `name`, by a look at its bytes first: most values
// lack the name's first byte.
bool ValueHolds(std::string_view value, std::string_view name, const std::vector<unsigned char>& valueBytes) {
    return valueBytes[static_cast<unsigned char>(name.front())] != 0 && value.find(name) != kNone;
}

}  // namespace

std::optional<TJointPass> TJointPass::For(std::span<const TVariable> entries, std::span<const unsigned char> looks) {
    if (entries.size() > kMaxEntries) return std::nullopt;
    bool named = false;
    std::vector<unsigned char> valueBytes(256);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Name.empty()) continue;  // it replaces nothing, and brings nothing in
        named = true;
        std::fill(valueBytes.begin(), valueBytes.end(), 0);
        for (const char c : entries[i].Value) valueBytes[static_cast<unsigned char>(c)] = 1;
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (!entries[j].Name.empty() && ValueHolds(entries[i].Value, entries[j].Name, valueBytes))
                return std::nullopt;
    }
    if (!named) return std::nullopt;
    return TJointPass(entries, looks);
}

TJointPass::TJointPass(std::span<const TVariable> entries, std::span<const unsigned char> looks)
    : entries_(entries),
      looks_(looks.begin(), looks.end()),
      startsName_(256, 0),
      inName_(256, 0),
      keySize_(sizeof(std::uint64_t)) {
    std::size_t named = 0;
    for (const TVariable& entry : entries_) {
        if (entry.Name.empty()) continue;
        ++named;
        for (const char c : entry.Name) inName_[static_cast<unsigned char>(c)] = 1;
        keySize_ = std::min(keySize_, entry.Name.size());
        const auto first = static_cast<unsigned char>(entry.Name.front());
        if (startsName_[first] != 0) continue;
        startsName_[first] = 1;
        firstBytes_.push_back(entry.Name.front());
    }
    std::memset(&keyMask_, 0xFF, keySize_);
    // About two buckets a name, so that most hold one name or none.
    bucketBits_ = static_cast<unsigned>(std::bit_width(2 * named));
    keys_.assign(entries_.size(), 0);
    bucketStart_.assign((std::size_t{1} << bucketBits_) + 1, 0);
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        if (entries_[entry].Name.empty()) continue;
        keys_[entry] = KeyAt(entries_[entry].Name.data(), keySize_);
        ++bucketStart_[Bucket(keys_[entry]) + 1];
    }
    for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
    byKey_.resize(named);
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    for (std::size_t entry = 0; entry < entries_.size(); ++entry)
        if (!entries_[entry].Name.empty()) byKey_[next[Bucket(keys_[entry])]++] = static_cast<std::uint32_t>(entry);
    grows_.assign(entries_.size(), 0);
    shrinks_.assign(entries_.size(), 0);
}

// The same bytes give the same key, however the machine orders them: the
// mask keeps the first keySize_ bytes in memory's order.
std::uint64_t TJointPass::KeyAt(const char* at, std::size_t room) const {
    std::uint64_t key = 0;
    if (room < sizeof key) {
        std::memcpy(&key, at, keySize_);
        return key;
    }
    std::memcpy(&key, at, sizeof key);
    return key & keyMask_;
}

std::size_t TJointPass::Bucket(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_));
}

template <class TOnCandidate>
void TJointPass::ForEachCandidate(std::string_view text, TOnCandidate&& onCandidate) const {
    std::size_t at = 0;
#if LORVANE_SSE2
    if (firstBytes_.size() <= kVectorFirstBytes) {
        __m128i wanted[kVectorFirstBytes];
        for (std::size_t k = 0; k < kVectorFirstBytes; ++k)
            wanted[k] = _mm_set1_epi8(firstBytes_[k < firstBytes_.size() ? k : 0]);
        const bool one = firstBytes_.size() == 1;  // names often share their first byte ("$", "%")
        for (; at + 16 <= text.size(); at += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            __m128i any = _mm_cmpeq_epi8(block, wanted[0]);
            if (!one)
                any = _mm_or_si128(_mm_or_si128(any, _mm_cmpeq_epi8(block, wanted[1])),
                                   _mm_or_si128(_mm_cmpeq_epi8(block, wanted[2]), _mm_cmpeq_epi8(block, wanted[3])));
            for (auto places = static_cast<unsigned>(_mm_movemask_epi8(any)); places != 0; places &= places - 1)
                if (!onCandidate(at + static_cast<std::size_t>(std::countr_zero(places)))) return;
        }
    }
#endif
    for (; at < text.size(); ++at)
        if (startsName_[static_cast<unsigned char>(text[at])] != 0 && !onCandidate(at)) return;
}

std::size_t TJointPass::EntryAt(std::string_view text, std::size_t at) const {
    if (text.size() - at < keySize_) return kNone;
    const std::uint64_t key = KeyAt(text.data() + at, text.size() - at);
    const std::size_t bucket = Bucket(key);
    std::size_t match = kNone;
    for (std::size_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
        const std::uint32_t entry = byKey_[k];
        const std::string_view name = entries_[entry].Name;
        if (keys_[entry] != key || text.size() - at < name.size()) continue;
        if (std::memcmp(text.data() + at + keySize_, name.data() + keySize_, name.size() - keySize_) != 0) continue;
        if (match != kNone) return kTwoNames;
        match = entry;
    }
    return match;
}

// The occurrences of the names, left to right; false where two names begin
// at one place or an occurrence is not set apart (which one overlapping
// another never is).
bool TJointPass::FindHits(std::string_view text) {
    hits_.clear();
    bool apart = true;
    ForEachCandidate(text, [&](std::size_t at) {
        const std::size_t entry = EntryAt(text, at);
        if (entry == kNone) return true;
        if (entry == kTwoNames || !SetApart(text, at, at + entries_[entry].Name.size())) return apart = false;
        hits_.push_back({at, static_cast<std::uint32_t>(entry)});
        return true;
    });
    return apart;
}

// Whether the bytes on either side of [at, end) are in no name (or are the
// text's ends).
bool TJointPass::SetApart(std::string_view text, std::size_t at, std::size_t end) const {
    return (at == 0 || inName_[static_cast<unsigned char>(text[at - 1])] == 0) &&
           (end == text.size() || inName_[static_cast<unsigned char>(text[end])] == 0);
}

// Each occurrence's value; false where a value given for one occurrence
// holds a later entry's name (the entries' own values were seen once, for
// the run).
bool TJointPass::TakeValues(TJointValues* values) {
    for (THit& hit : hits_) {
        std::optional<std::string_view> value = entries_[hit.Entry].Value;
        if (values != nullptr) {
            value = values->ValueAt(hit.Entry, hit.At);
            for (std::size_t later = hit.Entry + 1; value && later < entries_.size(); ++later) {
                const std::string_view name = entries_[later].Name;
                if (!name.empty() && value->find(name) != kNone) return false;
            }
        }
        hit.Replaced = value.has_value();
        hit.Value = value.value_or(std::string_view());
    }
    return true;
}

// Whether, one by one, an entry would grow the text past the limit. The
// replacing pass fails where its result is longer than both the limit and
// the text it was given; with a value for each occurrence, it may fail
// part-way, which the pass leaves to it wherever the sizes come near.
TJointPass::TOutcome TJointPass::CheckGrowth(std::size_t textSize, std::size_t maxSize, bool valueEach) const {
    std::size_t size = textSize;
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        if (grows_[entry] == 0 && shrinks_[entry] == 0) continue;
        if (valueEach && size + grows_[entry] > maxSize) return TOutcome::GaveUp;
        const std::size_t grown = size + grows_[entry] - shrinks_[entry];
        if (grown > maxSize && grown > size) return TOutcome::TooLong;
        size = grown;
    }
    return TOutcome::Replaced;
}

namespace {

// How far before and after an occurrence [at, end) the check's reading at
// the entry's turn may look (turn_check.cpp), past the bytes beside it, which
// are in no name and never change. Beside an ASCII byte, it reads that byte
// alone: after it, the letter there; before it, whether it is a letter, and
// only then back to a tag that may end there.
void TurnReach(std::string_view text, std::size_t at, std::size_t end, unsigned char look, std::size_t& before,
               std::size_t& after) {
    const auto ascii = [&](std::size_t place) { return static_cast<unsigned char>(text[place]) < 0x80; };
    before = after = 0;
    if ((look & kLookAtTags) != 0) before = after = kTurnReach;
    if ((look & kLookBefore) != 0 && at > 0 && (!ascii(at - 1) || LetterAt(text, at - 1))) before = kTurnReach;
    if ((look & kLookAfter) != 0 && end < text.size() && !ascii(end)) after = kTurnReach;
}

}  // namespace

// The check's reading of each watched occurrence, in the text as it is. At
// the entry's turn the entries before it have replaced their occurrences;
// where none of those is within the reading's reach, the text there is the
// same.
TJointPass::TOutcome TJointPass::ReadWatchedHits(std::string_view text) const {
    if (looks_.empty()) return TOutcome::Replaced;
    const auto changes = [&](const THit& other, const THit& hit) { return other.Replaced && other.Entry < hit.Entry; };
    for (std::size_t h = 0; h < hits_.size(); ++h) {
        const THit& hit = hits_[h];
        const unsigned char look = looks_[hit.Entry];
        if (look == kLookNowhere) continue;
        std::size_t before = 0, after = 0;
        TurnReach(text, hit.At, EndOf(hit), look, before, after);
        for (std::size_t k = h; k-- > 0 && EndOf(hits_[k]) + before > hit.At;)
            if (changes(hits_[k], hit)) return TOutcome::GaveUp;
        for (std::size_t k = h + 1; k < hits_.size() && hits_[k].At < EndOf(hit) + after; ++k)
            if (changes(hits_[k], hit)) return TOutcome::GaveUp;
        if (TurnHarms(text, hit.At, EndOf(hit), look)) return TOutcome::Harmed;
    }
    return TOutcome::Replaced;
}

TJointPass::TOutcome TJointPass::Apply(std::string_view text, std::size_t maxSize, std::string& out,
                                       std::span<unsigned char> found, TJointValues* values) {
    if (!FindHits(text)) return TOutcome::GaveUp;
    if (hits_.empty()) return TOutcome::None;
    if (!TakeValues(values)) return TOutcome::GaveUp;
    std::fill(grows_.begin(), grows_.end(), 0);
    std::fill(shrinks_.begin(), shrinks_.end(), 0);
    bool replaced = false;
    for (const THit& hit : hits_) {
        if (!hit.Replaced) continue;
        replaced = true;
        const std::size_t nameSize = entries_[hit.Entry].Name.size();
        if (hit.Value.size() > nameSize) grows_[hit.Entry] += hit.Value.size() - nameSize;
        if (hit.Value.size() < nameSize) shrinks_[hit.Entry] += nameSize - hit.Value.size();
    }
    if (const TOutcome growth = CheckGrowth(text.size(), maxSize, values != nullptr); growth != TOutcome::Replaced)
        return growth;
    if (const TOutcome read = ReadWatchedHits(text); read != TOutcome::Replaced) return read;
    if (!replaced) return TOutcome::None;

    std::size_t size = text.size();
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) size = size + grows_[entry] - shrinks_[entry];
    out.clear();
    out.reserve(size);
    std::size_t copied = 0;
    for (const THit& hit : hits_) {
        if (!hit.Replaced) continue;
        out.append(text.substr(copied, hit.At - copied)).append(hit.Value);
        copied = EndOf(hit);
        found[hit.Entry] = 1;
    }
    out.append(text.substr(copied));
    return TOutcome::Replaced;
}

}  // namespace descr
