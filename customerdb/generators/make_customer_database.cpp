// Writes the installed customer database: its table and the placeholder row.
// make_customer_database <file>
#include "customerdb/NewCustomerDatabase.h"

#include <cstdio>

using namespace orvada;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_customer_database <file>\n");
        return 2;
    }
    std::remove(argv[1]);
    if (FAILED(CreateCustomerDatabase(argv[1]))) {
        std::fprintf(stderr, "make_customer_database: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
