# Every release of the program, newest first: its version, its date and what
# it brought, in the users' words. The package's changelog and the software
# centres' release notes (the metainfo) are both made from this list, and the
# newest entry must carry the version that project() names.
orvane_release(2023.02.09 2023-02-09
    "First release."
    "One page: the spectrum trace of a 10 Mb/s BPSK signal with white noise, four markers, and the figures an analyser's detectors would read: signal power, the share inside the IF band, in-band noise, signal-to-noise ratio and four noise-detector readings."
    "Keys step the amplitude, the noise density and the IF bandwidth; auto-scale and a dynamic max-hold mode of 85 passes."
    "Copy puts the page on the clipboard as a picture (SVG, PNG and PDF), under X11 and Wayland.")
