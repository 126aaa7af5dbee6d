// Writes the program's version information as a C++ source: a Windows-style VS_VERSIONINFO
// block in a section of its own, which the About window reads back from the program file.
//
//   qn_versiongen OUT.cpp TABLE FILEVERSION PRODUCTVERSION
//   e.g. qn_versiongen version.cpp 041904E3 2.4.2.27 1.0.0.0
//
// TABLE is the string table's language and code page. PRODUCTVERSION is only a string: the
// fixed file and product numbers are both FILEVERSION's.
#include "platform/widgets/qnVersionInfo.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as the format requires on every host; bits above the sixteenth are dropped.
void PutWord(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutDWord(Bytes& out, std::uint32_t v) {
    PutWord(out, v & 0xFFFF);
    PutWord(out, v >> 16);
}

// Widens each byte to one 16-bit unit and adds a terminating zero unit. Reading the bytes as
// unsigned keeps values from 0x80 up from being sign-extended.
void PutText(Bytes& out, const std::string& text) {
    for (unsigned char c : text)
        PutWord(out, c);
    PutWord(out, 0);
}

// Counts from the start of the buffer, so the alignment holds in the program only because the
// generated array is itself aligned to 4.
void Pad4(Bytes& out) {
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// One block of the version tree. Nodes that merely group others keep the defaults: text type, no
// value and a length of 0.
struct TNode {
    std::string Key;
    std::uint16_t Type = 1; // 1: text value, 0: binary value
    Bytes Value;
    std::uint16_t ValueLength = 0; // characters for a text value, bytes for a binary one
    std::vector<TNode> Children;
};

TNode TextNode(const std::string& key, const std::string& value) {
    TNode node;
    node.Key = key;
    PutText(node.Value, value);
    node.ValueLength = static_cast<std::uint16_t>(value.size() + 1);
    return node;
}

// Writes a node and, by recursion, its children. Padding comes before the start is noted, so the
// gap between two siblings counts towards their parent's length and not towards either of them.
void Write(Bytes& out, const TNode& node) {
    Pad4(out);
    const std::size_t start = out.size();
    PutWord(out, 0); // wLength, set below
    PutWord(out, node.ValueLength);
    PutWord(out, node.Type);
    PutText(out, node.Key);
    // The value must begin on a 4-byte boundary. For the root, 6 bytes of header and 32 of key
    // make 38, so two zeros follow and the value starts at 40.
    Pad4(out);
    out.insert(out.end(), node.Value.begin(), node.Value.end());
    for (const TNode& child : node.Children)
        Write(out, child);
    // Known only once the children are written, hence the placeholder. The field has 16 bits, so a
    // node must stay below 65536 bytes.
    const std::size_t length = out.size() - start;
    out[start] = static_cast<std::uint8_t>(length & 0xFF);
    out[start + 1] = static_cast<std::uint8_t>(length >> 8);
}

bool ParseVersion(const std::string& text, std::uint32_t& ms, std::uint32_t& ls) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &rest) != 4 || a > 0xFFFF ||
        b > 0xFFFF || c > 0xFFFF || d > 0xFFFF)
        return false;
    ms = (a << 16) | b;
    ls = (c << 16) | d;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: qn_versiongen OUT.cpp TABLE FILEVERSION PRODUCTVERSION\n";
        return 2;
    }
    const std::string outPath = argv[1], table = argv[2], fileVersion = argv[3],
                      productVersion = argv[4];
    std::uint32_t fileMS = 0, fileLS = 0, productMS = 0, productLS = 0;
    unsigned language = 0, codePage = 0;
    char rest = 0;
    // The length is checked first, so both substr calls are in range. 041904E3 splits into
    // language 0x0419 and code page 0x04E3. The product version is parsed only to reject a
    // malformed one; its text is what gets stored.
    if (table.size() != 8 ||
        std::sscanf(table.substr(0, 4).c_str(), "%4x%c", &language, &rest) != 1 ||
        std::sscanf(table.substr(4).c_str(), "%4x%c", &codePage, &rest) != 1 ||
        !ParseVersion(fileVersion, fileMS, fileLS) ||
        !ParseVersion(productVersion, productMS, productLS)) {
        std::cerr << "qn_versiongen: bad table key or version number\n";
        return 2;
    }

    TNode root;
    root.Key = "VS_VERSION_INFO";
    root.Type = 0;
    // VS_FIXEDFILEINFO
    for (std::uint32_t v :
         {0xFEEF04BDu, 0x00010000u, fileMS, fileLS, fileMS, fileLS, 0x3Fu /* flags mask */,
          0u /* flags */, 0x00040004u /* NT, Win32 */, 1u /* application */, 0u, 0u, 0u})
        PutDWord(root.Value, v);
    // This value is binary, so its length is in bytes: 13 double words make 52.
    root.ValueLength = static_cast<std::uint16_t>(root.Value.size());

    TNode strings;
    strings.Key = "StringFileInfo";
    TNode stringTable;
    stringTable.Key = table;
    // Every key is written, in this order, even though all but the two versions have empty text.
    for (const char* key :
         {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
          "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"}) {
        const std::string k = key;
        stringTable.Children.push_back(TextNode(k, k == "FileVersion"      ? fileVersion
                                                   : k == "ProductVersion" ? productVersion
                                                                           : std::string()));
    }
    // push_back copies the node, so the table must be complete by now; the same holds for the
    // other parents below.
    strings.Children.push_back(stringTable);

    TNode vars;
    vars.Key = "VarFileInfo";
    TNode translation;
    translation.Key = "Translation";
    translation.Type = 0;
    // The same pair as in the table's key, but as two binary words, language first.
    PutWord(translation.Value, language);
    PutWord(translation.Value, codePage);
    translation.ValueLength = 4;
    vars.Children.push_back(translation);

    root.Children = {strings, vars};
    Bytes block;
    Write(block, root);
    Pad4(block);

    std::ostringstream src;
    // A const array at namespace scope is local to its source file in C++ unless declared extern
    // first, hence the declaration. The used attribute makes the compiler keep the array even if
    // nothing in its file refers to it.
    src << "// Made by qn_versiongen during the build: the program's version information.\n"
        << "extern const unsigned char QnVersionInfoBlock[" << block.size() << "];\n"
        << "[[gnu::used, gnu::section(\"" << qw::VersionSectionName << "\"), gnu::aligned(4)]]\n"
        << "const unsigned char QnVersionInfoBlock[" << block.size() << "] = {";
    // The cast makes the stream print numbers; a uint8_t would come out as a character.
    for (std::size_t i = 0; i < block.size(); ++i)
        src << (i % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(block[i]) << ',';
    src << "\n};\n";

    // Opened only after the arguments have passed and the text is complete, so a bad call leaves
    // an earlier output file untouched.
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << src.str();
    // A failed open shows here too, since writing to an unopened stream leaves it failed. The exit
    // code is 1, against 2 for bad arguments.
    if (!out) {
        std::cerr << "qn_versiongen: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
