/*
 * Copies the version block out of a 64-bit little-endian ELF file and answers queries on its
 * bytes. ReadFileVersionInfo finds the section by name and returns its contents; FindNode then
 * walks the tree of nodes in them, and the query functions read values at the node it returns.
 * Nodes hold offsets into the block, not pointers, so a query needs the same block the node came
 * from. Lengths found in the data are tested against the file or the enclosing node before use,
 * and a failure comes back as an empty optional, which FileVersionText turns into a default text.
 */
#include "platform/widgets/qnVersionInfo.h"

#include <elf.h>

#include <cstring>
#include <fstream>

namespace qw {
namespace {

// A version block is small; anything far larger is not ours.
constexpr std::uint64_t MaxBlockSize = 1 << 20;

// Testing the offset first keeps the subtraction from wrapping below zero. In a file of 100 bytes,
// offset 90 with size 20 fails because 20 > 10; adding the two instead could overflow with large
// values from a header.
bool ReadAt(std::ifstream& in, std::uint64_t fileSize, std::uint64_t offset, void* out,
            std::uint64_t size) {
    if (offset > fileSize || size > fileSize - offset)
        return false;
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    // A short read, as when the file shrank after its size was taken, counts as failure.
    return static_cast<std::uint64_t>(in.gcount()) == size;
}

// Low byte first: 34 02 gives 0x0234. The index is not checked, so callers must know that both
// bytes lie in the block.
std::uint16_t Word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Rounds up to a multiple of four: 5 becomes 8, 8 stays 8. Offsets count from the start of the
// block, not of the node.
std::size_t Align4(std::size_t at) {
    return (at + 3) & ~std::size_t{3};
}

// Folds only a to z, independent of the locale; other characters must match exactly.
char16_t Folded(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c;
}

// One node of the block: wLength, wValueLength, wType, a zero-terminated key, then the value
// and the children, each on a 4-byte boundary.
struct TNode {
    std::size_t Start = 0;
    // One past the node's last byte, as an offset in the block; it bounds the key, the value and
    // the children.
    std::size_t End = 0;
    std::uint16_t ValueLength = 0;
    std::uint16_t Type = 0;
    std::u16string Key;
    // Aligned up from the end of the key, so it can lie beyond End in a node without a value;
    // readers test against End first.
    std::size_t Value = 0;
};

// Reads the node at `at`, which must end by `limit`; the limit must not exceed the block's size.
// The length has to cover the six header bytes, which also guarantees that a loop over siblings
// moves forward.
std::optional<TNode> NodeAt(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t limit) {
    if (at + 6 > limit)
        return std::nullopt;
    TNode node;
    node.Start = at;
    const std::size_t length = Word(b, at);
    if (length < 6 || at + length > limit)
        return std::nullopt;
    node.End = at + length;
    node.ValueLength = Word(b, at + 2);
    node.Type = Word(b, at + 4);
    std::size_t p = at + 6;
    for (;;) {
        // The key's terminating zero must lie inside the node, or the scan would run into the next
        // one.
        if (p + 2 > node.End)
            return std::nullopt;
        const char16_t c = Word(b, p);
        p += 2;
        if (c == 0)
            break;
        node.Key += c;
    }
    node.Value = Align4(p);
    return node;
}

// Where a node's children begin: after its value (a text value counts in characters).
std::size_t ChildrenOf(const TNode& node) {
    // With the value at 40, a text of 8 characters takes 16 bytes and the children start at 56; a
    // binary value of 52 bytes puts them at 92.
    const std::size_t bytes = node.Type == 1 ? std::size_t{node.ValueLength} * 2 : node.ValueLength;
    return Align4(node.Value + bytes);
}

// Sizes are compared first, so one index serves both. The cast to unsigned char keeps a byte such
// as 0xE9 at 0x00E9 instead of letting a signed char extend it to 0xFFE9.
bool SameKey(const std::u16string& key, std::string_view step) {
    if (key.size() != step.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (Folded(key[i]) != Folded(static_cast<unsigned char>(step[i])))
            return false;
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileVersionInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    if (end <= 0)
        return std::nullopt;
    const auto fileSize = static_cast<std::uint64_t>(end);

    Elf64_Ehdr header;
    if (!ReadAt(in, fileSize, 0, &header, sizeof header))
        return std::nullopt;
    // The headers are read straight into the structs, so class, byte order and entry size must
    // match them. The last test makes the index of the name table valid.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0 ||
        header.e_shstrndx >= header.e_shnum)
        return std::nullopt;

    // The count has 16 bits, so this allocation stays near 4 MB at most, even before ReadAt
    // compares it with the file.
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(in, fileSize, header.e_shoff, sections.data(),
                sections.size() * sizeof(Elf64_Shdr)))
        return std::nullopt;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    if (names.sh_type != SHT_STRTAB || names.sh_size > MaxBlockSize)
        return std::nullopt;
    std::vector<char> nameTable(names.sh_size);
    if (!ReadAt(in, fileSize, names.sh_offset, nameTable.data(), nameTable.size()))
        return std::nullopt;

    const std::string_view wanted = VersionSectionName;
    for (const Elf64_Shdr& section : sections) {
        // Leaves at least one byte of room for the name below.
        if (section.sh_name >= nameTable.size())
            continue;
        const char* name = nameTable.data() + section.sh_name;
        const std::size_t room = nameTable.size() - section.sh_name;
        // strnlen stops at the end of the table, so an unterminated last name is not read past it;
        // equal lengths rule out a mere prefix match.
        if (strnlen(name, room) != wanted.size() ||
            wanted.compare(0, wanted.size(), name, wanted.size()) != 0)
            continue;
        // The first section with the name decides. SHT_NOBITS takes no space in the file, so there
        // is nothing to read.
        if (section.sh_type == SHT_NOBITS || section.sh_size > MaxBlockSize)
            return std::nullopt;
        std::vector<std::uint8_t> block(section.sh_size);
        if (!ReadAt(in, fileSize, section.sh_offset, block.data(), block.size()))
            return std::nullopt;
        return block;
    }
    return std::nullopt;
}

namespace {

// Low word first: BD 04 EF FE gives 0xFEEF04BD. All four bytes must lie in the block.
std::uint32_t DWord(const std::vector<std::uint8_t>& b, std::size_t at) {
    return Word(b, at) | (static_cast<std::uint32_t>(Word(b, at + 2)) << 16);
}

// The node a path ("\StringFileInfo\041904E3\FileVersion"; "\" alone is the root) leads to.
std::optional<TNode> FindNode(const std::vector<std::uint8_t>& block, std::string_view path) {
    auto node = NodeAt(block, 0, block.size());
    if (!node || !SameKey(node->Key, "VS_VERSION_INFO"))
        return std::nullopt;
    while (!path.empty()) {
        const std::size_t from = path.find_first_not_of('\\');
        if (from == std::string_view::npos)
            break;
        path.remove_prefix(from);
        // From "\VarFileInfo\Translation" this takes "VarFileInfo" and leaves "\Translation" for
        // the next round; the last step runs to the end of the path.
        const std::string_view step = path.substr(0, path.find('\\'));
        path.remove_prefix(step.size());

        std::optional<TNode> found;
        // The first matching child wins. A malformed one ends the search on this level, since its
        // length cannot lead to the next sibling.
        for (std::size_t at = ChildrenOf(*node); at < node->End;) {
            auto child = NodeAt(block, at, node->End);
            if (!child)
                break;
            if (SameKey(child->Key, step)) {
                found = child;
                break;
            }
            at = Align4(child->End);
        }
        if (!found)
            return std::nullopt;
        node = found;
    }
    return node;
}

// A binary value that lies wholly inside its node.
bool HasBinaryValue(const TNode& node, std::size_t size) {
    // Both the recorded length and the room left in the node are tested, because the recorded
    // length alone may overrun the node.
    return node.Type == 0 && node.ValueLength >= size && node.Value + size <= node.End;
}

} // namespace

std::optional<TVersionString> QueryVersionString(const std::vector<std::uint8_t>& block,
                                                 std::string_view path) {
    const auto node = FindNode(block, path);
    if (!node || node->Type != 1)
        return std::nullopt;
    TVersionString value;
    value.Length = node->ValueLength;
    for (std::size_t i = 0; i < node->ValueLength; ++i) {
        const std::size_t at = node->Value + 2 * i;
        // A recorded length may exceed the node: with 8 recorded and 10 bytes left, Chars gets
        // five characters while Length stays 8.
        if (at + 2 > node->End)
            break;
        value.Chars += static_cast<char16_t>(Word(block, at));
    }
    return value;
}

std::optional<TFixedFileInfo> QueryFixedFileInfo(const std::vector<std::uint8_t>& block) {
    const auto root = FindNode(block, "\\");
    if (!root || !HasBinaryValue(*root, 52) || DWord(block, root->Value) != 0xFEEF04BD)
        return std::nullopt;
    TFixedFileInfo info;
    info.FileVersionMS = DWord(block, root->Value + 8);
    info.FileVersionLS = DWord(block, root->Value + 12);
    info.ProductVersionMS = DWord(block, root->Value + 16);
    info.ProductVersionLS = DWord(block, root->Value + 20);
    return info;
}

std::optional<std::pair<std::uint16_t, std::uint16_t>>
QueryTranslation(const std::vector<std::uint8_t>& block) {
    const auto node = FindNode(block, "\\VarFileInfo\\Translation");
    if (!node || !HasBinaryValue(*node, 4))
        return std::nullopt;
    // The bytes 19 04 E3 04 give 0x0419 and 0x04E3; further pairs in the value are ignored.
    return std::pair<std::uint16_t, std::uint16_t>{Word(block, node->Value),
                                                   Word(block, node->Value + 2)};
}

std::string FileVersionText(const std::string& path) {
    const std::string none = "0.0.0.0";
    const auto block = ReadFileVersionInfo(path);
    if (!block)
        return none;
    const auto value = QueryVersionString(*block, "\\StringFileInfo\\041904E3\\FileVersion");
    // The length includes the terminating zero, so below 2 there is no text.
    if (!value || value->Length < 2)
        return none;
    // The characters up to the terminating zero, in UTF-8.
    std::string text;
    for (char16_t c : value->Chars) {
        if (c == 0)
            break;
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes: U+0416 becomes D0 96.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace qw
