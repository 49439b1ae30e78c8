#include <base/Base.h>
#include <libxml/tree.h>
#include <sys/stat.h>
#include <unistd.h>
