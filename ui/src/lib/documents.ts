// Reading the text of a document the teacher chose: plain text files as
// UTF-8, Word files through the .docx text extractor, which is loaded only
// when a Word file is actually read.

/** The text after the last "." of a file name, lower-cased; a name without a dot yields the whole name. */
export function fileExtension(fileName: string): string {
  return fileName.slice(fileName.lastIndexOf('.') + 1).toLowerCase();
}

/** A file name without its last extension ("notes.final.md" gives "notes.final"). */
export function withoutExtension(fileName: string): string {
  const dot = fileName.lastIndexOf('.');
  return dot < 0 ? fileName : fileName.slice(0, dot);
}

export function readPlainText(file: Blob): Promise<string> {
  return file.text();
}

/**
 * The raw text of a Word (.docx) file. The extractor's warnings go to the
 * console and the text is used anyway; a file that is not a .docx (an older
 * .doc, say) rejects.
 */
export async function extractWordText(file: Blob): Promise<string> {
  const [{ default: mammoth }, arrayBuffer] = await Promise.all([import('mammoth'), file.arrayBuffer()]);
  const { value, messages } = await mammoth.extractRawText({ arrayBuffer });
  if (messages.length > 0) console.warn('Word document read with warnings:', messages);
  return value;
}

/**
 * The text of a chosen document: .txt and .md files as UTF-8, .docx and .doc
 * through the Word extractor; null for any other kind. Rejects when the file
 * cannot be read or extracted.
 */
export async function readDocumentText(file: File): Promise<string | null> {
  switch (fileExtension(file.name)) {
    case 'txt':
    case 'md':
      return readPlainText(file);
    case 'docx':
    case 'doc':
      return extractWordText(file);
    default:
      return null;
  }
}

/** Stacks a file's text after what is there: the old text unchanged, a line of three hyphens between blank lines, then the new text trimmed. */
export function appendDocumentText(current: string, added: string): string {
  const addedText = added.trim();
  return current.trim() === '' ? addedText : `${current}\n\n---\n\n${addedText}`;
}
