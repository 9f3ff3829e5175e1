#pragma once
// The exit statuses of the kit's own tools (gramlint, gramdump, tstcheck,
// xtrtab), one scheme for all, as diff and cmp have it. Each manual page
// and the README list them.

// All is well: the data checked has nothing to report.
inline constexpr int status_v_poradku = 0;
// The data checked has findings: grammar errors, a damaged or unfinished
// grammar file, differences from the manifest, reports that are not OK.
inline constexpr int status_nalezy = 1;
// The tool could not do its job: an input that cannot be read, an output
// that cannot be written (or that is one of the inputs), a damaged
// manifest, a wrong command line.
inline constexpr int status_potiz = 2;
