/*
 * Turns the YAML parser's events into a SceneNode tree, charging each value against fixed bounds
 * before it is added. readFile() bounds the raw bytes and passes the text to read(), which runs
 * the parser with a reader as its event handler. Scalars, nulls, aliases and containers all get
 * their node from place(), which appends to the innermost open list or map on stack_. open()
 * pushes a container and close() pops it, and only then is the size of an anchored one known.
 * Exceptions raised on the way end in read(), which turns them into the error.
 */
#include "platform/scenefile/SceneFileReader.h"

#include <spdlog/fmt/fmt.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quorvik {

namespace {

std::string tooLarge(std::uintmax_t bytes) {
    return fmt::format("the file is {} bytes, more than the {} a scene file may have", bytes,
                       SceneFileReader::kMaxBytes);
}

}  // namespace

bool SceneFileReader::readFile(const std::filesystem::path& path, SceneNode& root,
                               SceneFileError& error) {
    error = SceneFileError{path.string(), 0, 0, {}};
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    // When the size cannot be taken, `ec` is set and `bytes` means nothing, so the decision falls
    // to opening and reading below.
    if (!ec && bytes > kMaxBytes) {
        error.message = tooLarge(bytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error.message = "cannot read the file";
        return false;
    }
    // Read one byte past the bound, so that a file that grew since its size was taken is
    // still refused without reading all of it.
    std::string text(static_cast<std::size_t>(ec ? kMaxBytes : std::min(bytes, kMaxBytes)) + 1,
                     '\0');
    // The buffer is one byte longer than the size taken, so an ordinary read hits the end of the
    // file and sets the stream's fail bit. That is no error here: a 10-byte file fills 10 of 11
    // bytes, and gcount() gives the 10 to keep.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error.message = tooLarge(text.size());
        return false;
    }
    return read(text, root, error);
}

bool SceneFileReader::read(const std::string& text, SceneNode& root, SceneFileError& error) {
    root = SceneNode();
    // An empty document is a null, as the parser's own documents are.
    root.kind = SceneNode::Kind::Null;
    std::istringstream in(text);
    try {
        YAML::Parser parser(in);
        SceneFileReader reader(root);
        // Text without a document leaves `root` as the Null set above, and the call still
        // succeeds.
        parser.HandleNextDocument(reader);
        return true;
    } catch (const YAML::Exception& e) {
        root = SceneNode();
        error.line = e.mark.is_null() ? 0 : e.mark.line + 1;
        error.column = e.mark.is_null() ? 0 : e.mark.column + 1;
        error.message = e.msg;
        return false;
    }
}

SceneFileReader::SceneFileReader(SceneNode& root) : root_(root) {}

void SceneFileReader::stop(const YAML::Mark& mark, const std::string& message) {
    // The parser's own errors end the parse the same way; read() turns both into the error.
    throw YAML::ParserException(mark, message);
}

SceneNode& SceneFileReader::place(const YAML::Mark& mark, const Extent& extent, Slot& slot) {
    if (static_cast<int>(stack_.size()) + extent.height > kMaxDepth) {
        stop(mark, fmt::format("values nested more than {} deep", kMaxDepth));
    }
    // Subtracting from the limit cannot wrap, because read_ is raised only after these checks and
    // so never passes it. With 249,999 values read, one more fits (1 > 1 is false) and the next is
    // refused (1 > 0).
    if (extent.nodes > kMaxNodes - read_.nodes) {
        stop(mark, fmt::format("more than {} values in the file (an alias counts every value it "
                               "repeats)",
                               kMaxNodes));
    }
    if (extent.text > kMaxText - read_.text) {
        stop(mark, fmt::format("more than {} bytes of text in the file's values (an alias counts "
                               "the text it repeats)",
                               kMaxText));
    }
    read_.nodes += extent.nodes;
    read_.text += extent.text;
    SceneNode* node = &root_;
    if (!stack_.empty()) {
        SceneNode& parent = *stack_.back().node;
        // A map's keys and values come in turns.
        slot.key = parent.isMap() && parent.keys.size() == parent.items.size();
        // With two keys and two values read, the next node is the key at index 2; then three keys
        // against two values make the following node the value at index 2. A key and its value
        // thus share an index.
        std::vector<SceneNode>& into = slot.key ? parent.keys : parent.items;
        slot.index = into.size();
        node = &into.emplace_back();
    }
    if (!mark.is_null()) {
        node->line = mark.line + 1;
        node->column = mark.column + 1;
    }
    return *node;
}

// Tells only the innermost open container; close() passes the result on, one level at a time.
void SceneFileReader::grow(int height) {
    if (!stack_.empty()) {
        stack_.back().height = std::max(stack_.back().height, height);
    }
}

// Takes the top of stack_ as the parent, so a container must call this before it is pushed, or it
// would become its own parent.
std::size_t SceneFileReader::stepTo(const Slot& slot) {
    if (stack_.empty()) {
        return kRoot;
    }
    steps_.push_back({stack_.back().step, slot});
    return steps_.size() - 1;
}

// Collects the slots from the node up to the root, then follows them in reverse from root_ down.
const SceneNode& SceneFileReader::find(std::size_t step) const {
    std::vector<Slot> path;
    for (; step != kRoot; step = steps_[step].parent) {
        path.push_back(steps_[step].slot);
    }
    const SceneNode* node = &root_;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        node = &(it->key ? node->keys : node->items)[it->index];
    }
    return *node;
}

SceneNode& SceneFileReader::leaf(const YAML::Mark& mark, YAML::anchor_t anchor,
                                 SceneNode::Kind kind, std::size_t text) {
    const Extent extent{1, text, 1};
    Slot slot;
    SceneNode& node = place(mark, extent, slot);
    node.kind = kind;
    if (anchor != YAML::NullAnchor) {
        anchors_[anchor] = {stepTo(slot), extent, false};
    }
    grow(1);
    return node;
}

void SceneFileReader::OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) {
    leaf(mark, anchor, SceneNode::Kind::Null, 0);
}

void SceneFileReader::OnScalar(const YAML::Mark& mark, const std::string& tag,
                               YAML::anchor_t anchor, const std::string& value) {
    SceneNode& node = leaf(mark, anchor, SceneNode::Kind::Scalar, value.size());
    node.text = value;
    // The parser tags a quoted scalar "!" and a plain one "?".
    node.quoted = tag == "!";
}

void SceneFileReader::OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) {
    auto it = anchors_.find(anchor);
    if (it == anchors_.end()) {
        stop(mark, "the alias names no anchor");
    }
    const Anchor& a = it->second;
    if (a.open) {
        stop(mark, "an alias inside its own anchor's value would repeat it without end");
    }
    const Extent extent = a.extent;
    // Copied before its place is made: making it may move the vector that holds the original.
    SceneNode copy = find(a.step);
    Slot slot;
    // The assignment also replaces the line and column place() has just set, so a problem in a
    // repeated value is reported where the anchor's value is written.
    place(mark, extent, slot) = std::move(copy);
    grow(extent.height);
}

void SceneFileReader::open(const YAML::Mark& mark, YAML::anchor_t anchor, SceneNode::Kind kind) {
    // Taken before place() counts the container, so that the difference in close() includes the
    // container itself.
    const Extent before = read_;
    Slot slot;
    SceneNode& node = place(mark, {1, 0, 1}, slot);
    node.kind = kind;
    const std::size_t step = stepTo(slot);
    if (anchor != YAML::NullAnchor) {
        anchors_[anchor] = {step, {}, true};
    }
    // The node pointer holds while the container is open: new nodes go only into the innermost
    // one, so the vectors holding the open nodes do not grow.
    stack_.push_back({&node, step, before, 0, anchor});
}

// For `[a, [b]]` the inner list closes with height 2 and the outer with 3, an extent of 4 values
// and 2 bytes of text. The pop comes before grow(), which has to reach the parent.
void SceneFileReader::close() {
    const Open done = stack_.back();
    stack_.pop_back();
    const int height = done.height + 1;
    if (done.anchor != YAML::NullAnchor) {
        anchors_[done.anchor] = {
            done.step,
            {read_.nodes - done.before.nodes, read_.text - done.before.text, height},
            false};
    }
    grow(height);
}

void SceneFileReader::OnSequenceStart(const YAML::Mark& mark, const std::string&,
                                      YAML::anchor_t anchor, YAML::EmitterStyle::value) {
    open(mark, anchor, SceneNode::Kind::List);
}

void SceneFileReader::OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                                 YAML::EmitterStyle::value) {
    open(mark, anchor, SceneNode::Kind::Map);
}

}  // namespace quorvik
