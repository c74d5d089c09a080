// Saving a text made in memory as a file, through the web view's own download handling.

/** How long the file's temporary address outlives the click: WebKit starts the download a moment later. */
export const DOWNLOAD_URL_LIFETIME_MS = 10_000;

/** Downloads `text` as a UTF-8 plain-text file named `fileName`. */
export function downloadTextFile(fileName: string, text: string): void {
  const url = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
  window.setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_URL_LIFETIME_MS);
}
