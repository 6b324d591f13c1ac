/* Preloaded into flock(1) by the uninstall tests: a file system that refuses every lock, with the
   error ZENTAVO_TEST_FLOCK_ERRNO names (ENOLCK, as NFS without a lock daemon, or EOPNOTSUPP). */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>

int flock(int fd, int operation)
{
    const char* name = getenv("ZENTAVO_TEST_FLOCK_ERRNO");
    (void)fd;
    (void)operation;
    errno = name && strcmp(name, "EOPNOTSUPP") == 0 ? EOPNOTSUPP : ENOLCK;
    return -1;
}
