/* A tiny host built against an installed Orvena: speaks one phrase and
 * writes the WAV image to the file named by its argument. */
#include <stdio.h>

#include <orvena/orvena.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    if (speak("Dzie\xF1 dobry, jak si\xEA masz?", 0, 0, 100) != 0) {
        fprintf(stderr, "speak failed\n");
        return 1;
    }
    FILE *out = fopen(argv[1], "wb");
    if (out == NULL)
        return 1;
    size_t written = fwrite(GetSygnalWyj(), 2, (size_t)GetWielkoscSygn(), out);
    fclose(out);
    printf("%d words, %d elements\n", GetLiczbaSlow(), GetWielkoscSygn());
    return written == (size_t)GetWielkoscSygn() ? 0 : 1;
}
