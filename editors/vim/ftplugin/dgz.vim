" Drmol's grammar source: :make checks it with gramlint, and the cursor
" jumps to each error. %:S quotes the file's name for the shell (a name
" with a space stays one argument); %v counts the column in characters as
" gramlint does (one byte of code page 1250 each), where %c would count the
" bytes of the UTF-8 buffer; gramlint's messages quote characters in code
" page 1250.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

setlocal makeprg=gramlint\ %:S
setlocal errorformat=%f:%l:%v:\ %m
setlocal makeencoding=cp1250
setlocal commentstring=#\ %s

let b:undo_ftplugin = 'setlocal makeprg< errorformat< makeencoding< commentstring<'
