/* The floor of a stdio MCP exchange: answers each request line with prebuilt bytes.

   usage: canned_reply_server [REPLIES]
   REPLIES holds one line per line the client will send, in order: the bytes to write back (with their
   line feed), or an empty line where the request gets no answer (a notification). Nothing is parsed,
   built or checked, so the time to the first answer is process start, one file read and the pipe.
   Without an argument it exits at once: the /bin/true of a run through an emulator. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
    if (argc == 1) return 0;
    if (argc != 2) {
        fputs("usage: canned_reply_server [REPLIES]\n", stderr);
        return 2;
    }
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    FILE* file = fopen(argv[1], "rb");
    if (!file) {
        perror(argv[1]);
        return 1;
    }
    size_t size = 0;
    size_t capacity = 1 << 20;
    char* replies = malloc(capacity);
    for (;;) {
        if (size == capacity) replies = realloc(replies, capacity *= 2);
        const size_t got = fread(replies + size, 1, capacity - size, file);
        if (got == 0) break;
        size += got;
    }
    fclose(file);

    static char request[1 << 16];
    size_t next = 0;
    while (next < size && fgets(request, sizeof request, stdin)) {
        if (!strchr(request, '\n') && !feof(stdin)) continue; /* the rest of a long line comes next */
        const char* start = replies + next;
        const char* end = memchr(start, '\n', size - next);
        const size_t length = end ? (size_t)(end - start) + 1 : size - next;
        next += length;
        if (length > 1) {
            fwrite(start, 1, length, stdout);
            fflush(stdout);
        }
    }
    free(replies);
    return 0;
}
