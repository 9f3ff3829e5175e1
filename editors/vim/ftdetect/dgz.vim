" Drmol's grammar source (*.dgz): code page 1250 with CR LF line ends.
" While such a file is read, 'fileencodings' holds only cp1250, so that its
" Czech letters are decoded as that code page and not as latin1 (which
" Vim falls back to for bytes that are not UTF-8); the user's value comes
" back when the file is read. A new file gets the code page and the line
" ends it will be saved with.
autocmd BufReadPre *.dgz let s:drmol_fencs = &fileencodings | set fileencodings=cp1250
autocmd BufReadPost *.dgz
      \ if exists('s:drmol_fencs') | let &fileencodings = s:drmol_fencs | unlet s:drmol_fencs | endif
      \ | setfiletype dgz
autocmd BufNewFile *.dgz setlocal fileencoding=cp1250 fileformat=dos | setfiletype dgz
