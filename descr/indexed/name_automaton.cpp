// Building the name automaton: a trie from the sorted names, laid out breadth
// first, then failure links and full rows for the shallow nodes.
#include "descr/indexed/name_automaton.h"

#include <algorithm>

namespace descr {

namespace {

// Full rows are kept for the nodes up to the depth where they would take more
// than this many places (the root and its children always).
constexpr std::size_t kMaxDensePlaces = 64 * 1024;

}  // namespace

// The trie as the sorted names build it: each node's children in a list, in
// byte order.
struct TNameAutomaton::TTrie {
    std::vector<std::uint32_t> firstChild{0};
    std::vector<std::uint32_t> nextSibling{0};
    std::vector<unsigned char> label{0};
    std::vector<std::int32_t> name{-1};

    std::uint32_t AddChild(std::uint32_t parent, std::uint32_t lastChild, unsigned char byte) {
        const auto node = static_cast<std::uint32_t>(label.size());
        firstChild.push_back(0);
        nextSibling.push_back(0);
        label.push_back(byte);
        name.push_back(-1);
        if (lastChild == 0) {
            firstChild[parent] = node;
        } else {
            nextSibling[lastChild] = node;
        }
        return node;
    }
};

TNameAutomaton::TTrie TNameAutomaton::BuildTrie(std::span<const std::string_view> names) {
    TTrie trie;
    std::vector<std::uint32_t> lastChild{0};
    std::vector<std::uint32_t> path{0};  // the nodes along the previous name
    std::string_view previous;
    for (std::size_t id = 0; id < names.size(); ++id) {
        const std::string_view name = names[id];
        std::size_t common = 0;
        while (common < previous.size() && common < name.size() && previous[common] == name[common]) ++common;
        path.resize(common + 1);
        for (std::size_t depth = common; depth < name.size(); ++depth) {
            const std::uint32_t parent = path[depth];
            const std::uint32_t node =
                trie.AddChild(parent, lastChild[parent], static_cast<unsigned char>(name[depth]));
            lastChild[parent] = node;
            lastChild.push_back(0);
            path.push_back(node);
        }
        trie.name[path.back()] = static_cast<std::int32_t>(id);
        previous = name;
    }
    return trie;
}

TNameAutomaton::TNameAutomaton(std::span<const std::string_view> names) {
    nameSizes_.reserve(names.size());
    for (const auto name : names) {
        nameSizes_.push_back(static_cast<std::uint32_t>(name.size()));
        maxNameSize_ = std::max(maxNameSize_, name.size());
    }
    LayOut(BuildTrie(names));
    const auto depth = Link();
    FillRows(depth);
}

void TNameAutomaton::LayOut(const TTrie& trie) {
    const std::size_t count = trie.label.size();
    std::vector<std::uint32_t> order{0};  // trie nodes, breadth first
    order.reserve(count);
    childBegin_.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        childBegin_.push_back(static_cast<std::uint32_t>(order.size()));
        for (std::uint32_t child = trie.firstChild[order[i]]; child != 0; child = trie.nextSibling[child])
            order.push_back(child);
    }
    childBegin_.push_back(static_cast<std::uint32_t>(count));
    label_.resize(count);
    names_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        label_[i] = trie.label[order[i]];
        names_[i] = trie.name[order[i]];
    }
}

std::vector<std::uint32_t> TNameAutomaton::Link() {
    const std::size_t count = label_.size();
    fail_.assign(count, 0);
    report_.assign(count, 0);
    std::vector<std::uint32_t> depth(count, 0);
    for (std::uint32_t node = 0; node < count; ++node) {  // parents before children
        for (std::uint32_t child = childBegin_[node]; child < childBegin_[node + 1]; ++child) {
            depth[child] = depth[node] + 1;
            std::uint32_t fail = 0;
            if (node != 0) {
                for (std::uint32_t suffix = fail_[node];; suffix = fail_[suffix]) {
                    fail = Child(suffix, label_[child]);
                    if (fail != 0 || suffix == 0) break;
                }
            }
            fail_[child] = fail;
            report_[child] = names_[child] >= 0 ? child : report_[fail];
        }
    }
    return depth;
}

void TNameAutomaton::FillRows(const std::vector<std::uint32_t>& depth) {
    // The bytes in names: those on the edges into the nodes below the root.
    std::array<bool, 256> used{};
    for (std::size_t node = 1; node < label_.size(); ++node) used[label_[node]] = true;
    unsigned classes = 1;
    for (unsigned byte = 0; byte < 256; ++byte)
        if (used[byte]) byteClass_[byte] = static_cast<unsigned char>(classes++);
    while ((1u << classBits_) < classes) ++classBits_;

    // The root and its children always, then each further depth while the
    // rows stay few.
    const std::size_t count = label_.size();
    std::size_t dense = childBegin_[1];
    for (std::size_t end = dense; end < count;) {
        std::size_t after = end;
        while (after < count && depth[after] == depth[end]) ++after;
        if ((after << classBits_) > kMaxDensePlaces) break;
        dense = end = after;
    }
    denseStates_ = static_cast<std::uint32_t>(dense);
    dense_.assign(dense << classBits_, 0);
    for (std::uint32_t node = 0; node < denseStates_; ++node) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!used[byte]) continue;  // class 0 leads back to the root from everywhere
            const std::uint32_t child = Child(node, static_cast<unsigned char>(byte));
            std::uint32_t& target = dense_[(std::size_t{node} << classBits_) | byteClass_[byte]];
            if (child != 0) {
                target = report_[child] != 0 ? child | kReports : child;
            } else if (node != 0) {
                target = dense_[(std::size_t{fail_[node]} << classBits_) | byteClass_[byte]];
            }
        }
    }
}

std::uint32_t TNameAutomaton::Child(std::uint32_t state, unsigned char byte) const {
    const auto first = label_.begin() + childBegin_[state];
    const auto last = label_.begin() + childBegin_[state + 1];
    const auto found = std::lower_bound(first, last, byte);
    return found != last && *found == byte ? static_cast<std::uint32_t>(found - label_.begin()) : 0;
}

}  // namespace descr
