// Stands in for the rigging detail program in the tests: for a start with the description file's
// path FILE it copies the file to FILE.copy (complete before it appears) and then appends one line
// to FILE.args: the argument count and each argument, parted by '|'.

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string file = argv[1];
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string part = file + ".copy.part";
    {
        std::ofstream copy(part, std::ios::binary | std::ios::trunc);
        copy << content.str();
    }
    std::rename(part.c_str(), (file + ".copy").c_str());
    std::string line = std::to_string(argc);
    for (int i = 0; i < argc; ++i)
        line += std::string("|") + argv[i];
    line += '\n';
    const int fd = ::open((file + ".args").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return 1;
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return written ? 0 : 1;
}
