// orvena-table-generator: computes the constant tables of phonetics/ from
// the rule table and the context lists, and writes them as C++ sources.
//
// Usage: orvena-table-generator DIRECTORY
// writes DIRECTORY/rule_index_tables.cpp and DIRECTORY/context_class_tables.cpp.
// The committed copies in phonetics/ are what every build of the library
// compiles; a test compares them with a fresh run.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "context_class_builder.h"
#include "rule_index_builder.h"
#include "source_writer.h"

namespace {

bool write_file(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "orvena-table-generator: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvena-table-generator DIRECTORY\n");
        return 2;
    }
    const std::string directory = argv[1];

    const auto index = std::make_unique<table_generator::rule_index>();
    table_generator::build_rule_index(*index);

    const auto classes = std::make_unique<table_generator::context_class_tables>();
    if (!table_generator::build_context_class_tables(*classes)) {
        std::fprintf(stderr, "orvena-table-generator: the context lists name more bytes than "
                             "context_slot_limit allows\n");
        return 1;
    }

    const bool written = write_file(directory + "/rule_index_tables.cpp", table_generator::rule_index_source(*index)) &&
                         write_file(directory + "/context_class_tables.cpp",
                                    table_generator::context_class_source(*classes));
    return written ? 0 : 1;
}
