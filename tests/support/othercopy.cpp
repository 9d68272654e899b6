// Stands for another running copy of the program. It connects through the data link of the current
// directory, says so, and stays until its input ends.

#include "client/paper.h"
#include "platform/db/error.h"
#include "platform/db/query.h"

#include <iostream>

int main()
{
    TADOQuery query("query", paper::connectionString);
    try {
        query.SetSQL("select * from testpaper");
        query.Open();
        std::cout << "connected";
        query.SetSQL("an error, which drops the connection");
        query.ExecSQL();
    } catch (const EDatabaseError &) {
        std::cout << std::endl;
    }
    std::cin.get();
}
