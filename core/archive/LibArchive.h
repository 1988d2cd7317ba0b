#pragma once

#include <archive.h>
#include <archive_entry.h>

// libarchive's functions as the archive code calls them: la().archive_read_new(), ... Where the
// build loads the library late (TRELVANE_LIBARCHIVE_LATE, on Linux), it is opened the first time
// an archive is read or written, so that the editor starts without it and the libraries it
// brings; elsewhere they are the functions the program links.
namespace libarchive {

#define TRELVANE_LIBARCHIVE_FUNCTIONS(X)                                                           \
    X(archive_entry_filetype)                                                                      \
    X(archive_entry_free) X(archive_entry_hardlink) X(archive_entry_is_encrypted) X(               \
        archive_entry_new) X(archive_entry_pathname) X(archive_entry_pathname_utf8)                \
        X(archive_entry_set_filetype) X(archive_entry_set_mtime) X(                                \
            archive_entry_set_pathname_utf8) X(archive_entry_set_perm) X(archive_entry_set_size)   \
            X(archive_errno) X(archive_error_string) X(archive_format) X(archive_read_data)        \
                X(archive_read_free) X(archive_read_has_encrypted_entries) X(archive_read_new) X(  \
                    archive_read_next_header) X(archive_read_open_filename)                        \
                    X(archive_read_open_filename_w) X(archive_read_support_filter_bzip2) X(        \
                        archive_read_support_filter_gzip) X(archive_read_support_filter_xz)        \
                        X(archive_read_support_format_7zip) X(archive_read_support_format_gnutar)  \
                            X(archive_read_support_format_rar) X(archive_read_support_format_rar5) \
                                X(archive_read_support_format_tar)                                 \
                                    X(archive_read_support_format_zip) X(archive_write_close)      \
                                        X(archive_write_data) X(archive_write_free)                \
                                            X(archive_write_header) X(archive_write_new)           \
                                                X(archive_write_open2)                             \
                                                    X(archive_write_set_bytes_in_last_block)       \
                                                        X(archive_write_set_format_zip)            \
                                                            X(archive_write_set_options)

struct Functions {
#define TRELVANE_LIBARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    TRELVANE_LIBARCHIVE_FUNCTIONS(TRELVANE_LIBARCHIVE_POINTER)
#undef TRELVANE_LIBARCHIVE_POINTER
};

// Makes the functions ready, once; false when the library (or one of them) cannot be had, and
// nothing may be read or written as an archive then.
bool load();
// The functions, once load() said true.
const Functions& functions();

}  // namespace libarchive

inline const libarchive::Functions& la() { return libarchive::functions(); }
