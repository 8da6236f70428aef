/*
 * Finds where the fields of component classes are used: in scene files, in scenario scripts and in
 * the C++ sources. Each search returns a map from "Class.field" to one place, written "path:line",
 * and leaves out fields it found no use of. Scenes are walked as parsed trees, with generator
 * calls expanded, while scenarios are matched line by line. The sources are not parsed: comments,
 * texts and describe() bodies are blanked, the remaining words are indexed by position, and small
 * tests on the neighbouring characters tell a use from a declaration. Files are visited in sorted
 * order, so the reported place is the same on each run.
 */
#include "scenefile/FieldUses.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/scenefile/SceneFileError.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNode.h"

namespace quorvik::test {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty
    // text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files under `folder` whose names end in one of `extensions`, in a fixed order.
std::vector<fs::path> filesUnder(const fs::path& folder,
                                 std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> out;
    // A missing folder counts as an empty one; the iterator below would throw on it.
    if (!fs::is_directory(folder)) {
        return out;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() &&
            std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) {
            out.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, and callers keep the first place they meet, so sorting
    // is what makes their results repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string place(const fs::path& file, const fs::path& base, int line) {
    return file.lexically_relative(base).generic_string() + ":" + std::to_string(line);
}

void note(FieldUses::Places& places, const std::string& key, const std::string& where) {
    // emplace leaves an existing key alone, so the first place noted for a field is the one kept.
    places.emplace(key, where);
}

// --- scene files ---------------------------------------------------------------------------

struct SceneWalk {
    SceneLibrary& library;
    std::string file;
    FieldUses::Places& out;

    // Goes down into the children before looking at this node's own keys, so a nested use is noted
    // ahead of an outer one. Nodes without a line of their own, such as those a generator makes,
    // report the nearest line known above them.
    void walk(const SceneNode& node, int fallbackLine) {
        for (const SceneNode& item : node.items) {
            walk(item, item.line > 0 ? item.line : fallbackLine);
        }
        // In a map, keys[i] belongs to items[i]. A list has no keys to look at, and its items were
        // walked above.
        for (std::size_t i = 0; node.isMap() && i < node.keys.size(); ++i) {
            const SceneNode& key = node.keys[i];
            const SceneNode& value = node.items[i];
            const int line = key.line > 0 ? key.line : fallbackLine;
            if (key.text == "components") {
                for (const SceneNode& component : value.items) {
                    fieldsOf(component, line);
                }
            } else if (key.text == "overrides") {
                fieldsOf(value, line);
            } else if (key.text == "generate") {
                // Passes the whole node as well, because the generator's arguments sit beside this
                // key, under "with".
                generated(node, value, line);
            }
        }
    }

    // A component entry is `Class: {...}`, an override `PATH:Class: {...}` or `Class: {...}`.
    void fieldsOf(const SceneNode& entries, int fallbackLine) {
        for (std::size_t i = 0; entries.isMap() && i < entries.keys.size(); ++i) {
            const std::string& key = entries.keys[i].text;
            // With no colon rfind gives npos, and npos + 1 wraps to 0, so the whole key is taken.
            // "Door/Hinge:BoxCollider" gives "BoxCollider", and plain "BoxCollider" stays as it
            // is.
            const std::string className = key.substr(key.rfind(':') + 1);
            for (const SceneNode& field : entries.items[i].keys) {
                const int line = field.line > 0 ? field.line : fallbackLine;
                note(out, className + "." + field.text, file + ":" + std::to_string(line));
            }
        }
    }

    // The objects a generator call makes are written as a file would write them.
    void generated(const SceneNode& call, const SceneNode& name, int line) {
        const SceneGenerator* generator = library.generator(name.text);
        SceneNode objects = SceneNode::list();
        std::string error;
        // An unknown generator, or one that fails, adds no uses, and its error text is dropped.
        // Walking the result also expands generator calls nested inside it, all reported at the
        // line of the outer call unless their nodes carry lines.
        if (generator != nullptr && (*generator)(call["with"], objects, error)) {
            walk(objects, line);
        }
    }
};

// --- C++ sources ---------------------------------------------------------------------------

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Blanks comments and the insides of texts and characters (raw texts too), keeping every
// newline, so that positions and lines stay those of the file.
std::string codeOnly(const std::string& s) {
    std::string out = s;
    // Stops at the end of the text, since callers may pass an end beyond it. Matching reads `s`
    // and blanking writes `out`, so blanked text never affects what is recognised next.
    const auto blank = [&out](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n') {
                out[k] = ' ';
            }
        }
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t end = std::min(s.find('\n', i), s.size());
            blank(i, end);
            i = end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            blank(i, end);
            // The check on the character before keeps a longer name that ends in R from being
            // taken for a raw text's prefix.
            i = end;
        } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !isWordChar(s[i - 1]))) {
            const std::size_t open = s.find('(', i);
            if (open == std::string::npos) {
                break;
            }
            // Rebuilds the closing mark from the delimiter between the quote and the bracket:
            // R"re( is closed by )re". Quotes and backslashes inside a raw text mean nothing, so
            // only this full mark ends it.
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = std::min(s.find(close, open), s.size());
            blank(i + 2, end);
            i = end + close.size();
        } else if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !isWordChar(s[i - 1])))) {
            // A quote after a digit is a digit separator (1'000), not a character.
            std::size_t end = i + 1;
            while (end < s.size() && s[end] != s[i] && s[end] != '\n') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the text. Stopping at the newline limits an unpaired quote to its own line.
                end += s[end] == '\\' ? 2 : 1;
            }
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// One source file, prepared for searching. `text` and `code` have the same length and the same
// newlines, so an offset into one is valid in the other. `words` maps each word of `code` to its
// offsets in ascending order, which makes the first entry the first occurrence.
struct SourceFile {
    fs::path path;
    std::string stem;
    std::string text;  // as written
    std::string code;  // codeOnly(text), with describe() bodies blanked as well
    std::map<std::string, std::vector<std::size_t>, std::less<>> words;
    std::vector<std::string> includes;  // as written
    // Class -> field name -> member, as the describe() bodies here register them.
    std::map<std::string, std::map<std::string, std::string>> members;
};

std::size_t skipBack(const std::string& s, std::size_t at) {
    while (at > 0 && std::isspace(static_cast<unsigned char>(s[at - 1])) != 0) {
        --at;
    }
    return at;
}

// An npos comes back unchanged, because it is not below the size. expect() relies on this.
std::size_t skipForward(const std::string& s, std::size_t at) {
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])) != 0) {
        ++at;
    }
    return at;
}

// The word that ends at `end`, or "" when none does.
std::string_view wordBefore(const std::string& s, std::size_t end) {
    std::size_t from = end;
    while (from > 0 && isWordChar(s[from - 1])) {
        --from;
    }
    return std::string_view(s).substr(from, end - from);
}

// Past `expected` at `at` (after blanks), or npos.
std::size_t expect(const std::string& s, std::size_t at, std::string_view expected) {
    // A failed match hands npos on to the next call, so calls can be nested or chained and the
    // result tested once at the end.
    at = skipForward(s, at);
    return at != std::string::npos && s.compare(at, expected.size(), expected) == 0
               ? at + expected.size()
               : std::string::npos;
}

constexpr std::string_view kDescribe = "describe";

// Where the body of a `describe(ClassInfo& c) {` whose name starts at `at` begins (past its
// brace), or npos when the word there is something else.
std::size_t describeBody(const std::string& s, std::size_t at) {
    std::size_t q = expect(s, expect(s, at + kDescribe.size(), "("), "ClassInfo");
    q = expect(s, q, "&");
    if (q == std::string::npos) {
        return q;
    }
    q = skipForward(s, q);
    // The parameter's name may be missing, in which case this loop takes nothing. What follows
    // must be ")" and then "{", so a mere declaration ending in ";" gives npos.
    while (q < s.size() && isWordChar(s[q])) {
        ++q;
    }
    return expect(s, expect(s, q, ")"), "{");
}

// Blanks every describe(ClassInfo&) body of `f.code`, keeping which member each registration
// names (`.field("volume", &AudioSource::volume_)`).
void blankDescribeBodies(SourceFile& f) {
    // Group 1 is the field's name in scene files, group 2 the C++ member: "volume" and volume_ in
    // the example above.
    static const std::regex registration(R"re("(\w+)"\s*,\s*&\s*\w+\s*::\s*(\w+))re");
    for (std::size_t at = f.code.find(kDescribe); at != std::string::npos;
         at = f.code.find(kDescribe, at + 1)) {
        const std::size_t open = describeBody(f.code, at);
        // Skips a longer word that merely ends in "describe", and calls or declarations that have
        // no body.
        if ((at > 0 && isWordChar(f.code[at - 1])) || open == std::string::npos) {
            continue;
        }
        // Braces are counted in `code`, where those inside texts and comments are already blank.
        // `close` ends up one past the matching brace, or at the end of the file if there is none.
        std::size_t close = open;
        for (int depth = 1; depth > 0 && close < f.code.size(); ++close) {
            depth += f.code[close] == '{' ? 1 : f.code[close] == '}' ? -1 : 0;
        }
        const std::size_t before = skipBack(f.code, at);
        // A definition outside its class names the owner, as in `AudioSource::describe`. One
        // written inside the class does not, so the file's stem stands for the class.
        const bool qualified = before >= 2 && f.code.compare(before - 2, 2, "::") == 0;
        const std::string owner(qualified ? wordBefore(f.code, skipBack(f.code, before - 2))
                                          : f.stem);
        // Read from `text`, because the quoted field names are blank in `code`.
        const std::string body = f.text.substr(open, close - open);
        for (std::sregex_iterator r(body.begin(), body.end(), registration), end; r != end; ++r) {
            f.members[owner][(*r)[1]] = (*r)[2];
        }
        // A registration such as `&AudioSource::volume_` would otherwise look like a member access
        // and make each registered field seem used. Newlines stay, so line numbers still hold.
        for (std::size_t i = open; i < close; ++i) {
            f.code[i] = f.code[i] == '\n' ? '\n' : ' ';
        }
    }
}

// The project's own includes, as written ("racer/hud/UIControl.h").
std::vector<std::string> includesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Takes the raw text, since codeOnly() blanks quoted paths. A "#" must be the first thing
        // on the line, which leaves out commented-out includes, and the quote leaves out those in
        // angle brackets.
        std::size_t at = expect(line, 0, "#");
        at = expect(line, at, "include");
        at = expect(line, at, "\"");
        const std::size_t end = at == std::string::npos ? at : line.find('"', at);
        if (end != std::string::npos) {
            out.push_back(line.substr(at, end - at));
        }
    }
    return out;
}

SourceFile readSource(const fs::path& path) {
    SourceFile f;
    f.path = path;
    f.stem = path.stem().string();
    f.text = readAll(path);
    f.code = codeOnly(f.text);
    // Needs the stem, text and code set above, and has to run before the words are indexed, or the
    // registrations would be indexed too.
    blankDescribeBodies(f);
    f.includes = includesOf(f.text);
    for (std::size_t i = 0; i < f.code.size();) {
        if (!isWordChar(f.code[i]) || (i > 0 && isWordChar(f.code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < f.code.size() && isWordChar(f.code[end])) {
            ++end;
        }
        f.words[f.code.substr(i, end - i)].push_back(i);
        i = end;
    }
    return f;
}

// The text before `end` ends in a type (a name, or a template's closing `>`) rather than in a
// word that starts an expression (`return score;`) or an arrow.
bool endsAType(const std::string& s, std::size_t end) {
    // These words can stand right before a name without being its type: `return score;` is a use,
    // `int score;` a declaration.
    static const std::set<std::string_view> kStatementWords = {
        "return", "co_return", "co_yield", "co_await", "case", "else", "throw",
        "delete", "new",       "sizeof",   "do",       "not",  "and",  "or"};
    if (end == 0) {
        return false;
    }
    // `Handle<X> Static` ends in a type, while the ">" of `race->score` belongs to an arrow.
    if (s[end - 1] == '>') {
        return end < 2 || s[end - 2] != '-';
    }
    // Punctuation before the name gives an empty word, so `score` in `x = score;` or `(score` is
    // not preceded by a type.
    const std::string_view word = wordBefore(s, end);
    return !word.empty() && kStatementWords.count(word) == 0;
}

// `name` at `at` is declared there (`int score = 0;`, `static inline Handle<X> Static;`,
// `float GameData::best = 0;`, or the accessor of a class-wide value that a session holds:
// `static int& count();`, `int& Race::count() {`) rather than used.
bool isDeclaration(const std::string& s, std::size_t at, std::size_t length) {
    std::size_t next = skipForward(s, at + length);
    // With brackets after the name, only an empty pair followed by ";" or "{" can be an accessor's
    // declaration. A call with arguments, or one inside a larger expression, is a use.
    if (next + 1 < s.size() && s[next] == '(') {
        const std::size_t close = skipForward(s, next + 1);
        if (close >= s.size() || s[close] != ')') {
            return false;
        }
        next = skipForward(s, close + 1);
        if (next >= s.size() || std::string_view(";{").find(s[next]) == std::string_view::npos) {
            return false;
        }
    }
    if (next >= s.size() || std::string_view("=;{[").find(s[next]) == std::string_view::npos) {
        return false;
    }
    // Steps back over one qualifier, so that for `float GameData::best = 0;` the word examined is
    // `float`. In a plain assignment `GameData::best = 0;` no type is left there, and it counts as
    // a use.
    std::size_t before = skipBack(s, at);
    if (before >= 2 && s.compare(before - 2, 2, "::") == 0) {
        before = skipBack(s, before - 2);
        before -= wordBefore(s, before).size();
        before = skipBack(s, before);
    }
    // Looks past a "*" or "&" to what stands before it: `int& count()` finds a type, `return
    // *score;` finds `return`.
    if (before > 0 && (s[before - 1] == '*' || s[before - 1] == '&')) {
        return endsAType(s, skipBack(s, before - 1));
    }
    return endsAType(s, before);
}

bool isMemberAccess(const std::string& s, std::size_t at) {
    const std::size_t before = skipBack(s, at);
    return (before >= 1 && s[before - 1] == '.') ||
           (before >= 2 &&
            (s.compare(before - 2, 2, "->") == 0 || s.compare(before - 2, 2, "::") == 0));
}

// Lines count from 1. Blanked code keeps its newlines, so the result is the line in the file
// itself.
int lineAt(const std::string& s, std::size_t at) {
    return 1 + static_cast<int>(
                   std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The sources under src/, read once and then searched for each class. Files are known by their
// index in `files`; the indexes follow path order, so going through a set of them visits files in
// that order too.
struct SourceTree {
    fs::path root;
    std::vector<SourceFile> files;
    std::multimap<std::string, std::size_t> byFileName;  // "UIControl.h" -> index

    explicit SourceTree(const fs::path& r) : root(r) {
        for (const fs::path& p : filesUnder(root / "src", {".h", ".cpp"})) {
            byFileName.emplace(p.filename().string(), files.size());
            files.push_back(readSource(p));
        }
    }

    // The files an include names: those whose path ends in it, whatever folder the include
    // roots are (src/, or a module's own).
    void included(const std::string& include, std::set<std::size_t>& out) const {
        // The leading slash makes the match start at a folder boundary: "hud/UIControl.h" fits
        // src/racer/hud/UIControl.h but not src/racer/myhud/UIControl.h. If several paths end in
        // the include, all of them are taken.
        const std::string tail = "/" + include;
        const auto [from, to] = byFileName.equal_range(fs::path(include).filename().string());
        for (auto it = from; it != to; ++it) {
            const std::string path = files[it->second].path.generic_string();
            if (path.size() >= tail.size() &&
                path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
                out.insert(it->second);
            }
        }
    }

    // The files where a member access of `className`'s fields counts: those that name the
    // class, and those its own files include (a template that does the work of several).
    std::set<std::size_t> related(const std::string& className,
                                  const std::set<std::size_t>& own) const {
        std::set<std::size_t> out;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i].words.count(className) != 0) {
                out.insert(i);
            }
        }
        // Follows includes one level deep only.
        for (std::size_t i : own) {
            for (const std::string& include : files[i].includes) {
                included(include, out);
            }
        }
        // The class's own files are searched separately, under a looser rule.
        for (std::size_t i : own) {
            out.erase(i);
        }
        return out;
    }

    // A class's own files are those named after it, such as Foo.h and Foo.cpp. A class declared in
    // a file of another name has none, and its fields are then looked for only as member accesses
    // in files that name it.
    std::set<std::size_t> ownFiles(const std::string& className) const {
        std::set<std::size_t> out;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i].stem == className) {
                out.insert(i);
            }
        }
        return out;
    }

    // Translates a field's scene name into the member the code uses, such as "volume" into
    // volume_. Without a registration in the class's own files, the field's name is taken to be
    // the member's name.
    std::string memberOf(const std::string& className, const std::string& field,
                         const std::set<std::size_t>& own) const {
        for (std::size_t i : own) {
            const auto& members = files[i].members;
            if (auto c = members.find(className); c != members.end()) {
                if (auto m = c->second.find(field); m != c->second.end()) {
                    return m->second;
                }
            }
        }
        return field;
    }

    // The first use of `member` in file `i`, or "" when there is none.
    std::string firstUse(std::size_t i, const std::string& member, bool accessOnly) const {
        // Declarations never count as uses. With `accessOnly`, a bare name is passed over too,
        // since in another class's file it may be an unrelated variable.
        const SourceFile& f = files[i];
        const auto it = f.words.find(member);
        if (it == f.words.end()) {
            return {};
        }
        for (std::size_t at : it->second) {
            if (isDeclaration(f.code, at, member.size()) ||
                (accessOnly && !isMemberAccess(f.code, at))) {
                continue;
            }
            return place(f.path, root, lineAt(f.code, at));
        }
        return {};
    }
};

}  // namespace

FieldUses::Places FieldUses::inScenes(SceneLibrary& library, const fs::path& root) {
    Places out;
    for (const fs::path& path : filesUnder(root / "scenes", {".yaml"})) {
        SceneFileError error;
        const auto parsed = library.parse(path, error);
        // A scene that does not parse adds no uses, and its error is not reported here.
        if (parsed != nullptr) {
            SceneWalk walk{library, path.lexically_relative(root).generic_string(), out};
            walk.walk(parsed->root, 1);
        }
    }
    return out;
}

FieldUses::Places FieldUses::inScenarios(const fs::path& root) {
    static const std::regex target(R"(([A-Za-z_]\w*)(?:@[^\s.]*)?\.([A-Za-z_]\w*))");
    static const std::regex quoted(R"re("(?:[^"\\]|\\.)*")re");
    Places out;
    for (const fs::path& path : filesUnder(root / "tests" / "scenarios", {".scn"})) {
        std::ifstream in(path);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Texts are emptied before the comment is cut off, so a "#" inside quotes does not end
            // the line early and dotted words inside quotes are not taken for fields.
            line = std::regex_replace(line, quoted, "\"\"");
            line = line.substr(0, line.find('#'));
            for (std::sregex_iterator m(line.begin(), line.end(), target), end; m != end; ++m) {
                note(out, (*m)[1].str() + "." + (*m)[2].str(), place(path, root, number));
            }
        }
    }
    return out;
}

FieldUses::Places FieldUses::inSources(const fs::path& root, const Fields& fields) {
    const SourceTree tree(root);
    Places out;
    for (const auto& [className, names] : fields) {
        const std::set<std::size_t> own = tree.ownFiles(className);
        const std::set<std::size_t> related = tree.related(className, own);
        for (const std::string& name : names) {
            const std::string member = tree.memberOf(className, name, own);
            std::string where;
            // Own files come first, where a bare name is enough. The related files are searched
            // only if that finds nothing, and there the name must follow ".", "->" or "::". Both
            // loops stop at the first place found.
            for (auto i = own.begin(); where.empty() && i != own.end(); ++i) {
                where = tree.firstUse(*i, member, false);
            }
            for (auto i = related.begin(); where.empty() && i != related.end(); ++i) {
                where = tree.firstUse(*i, member, true);
            }
            // A field with no use gets no entry, so callers can tell unused fields by their
            // absence.
            if (!where.empty()) {
                out[className + "." + name] = where;
            }
        }
    }
    return out;
}

}  // namespace quorvik::test
