// @vitest-environment jsdom
import { afterEach, expect, it, vi } from 'vitest';
import { DOWNLOAD_URL_LIFETIME_MS, downloadTextFile } from './download';

// jsdom has no object addresses: the test brings its own.
const urls = URL as unknown as Record<string, unknown>;
afterEach(() => {
  vi.useRealTimers();
  delete urls.createObjectURL;
  delete urls.revokeObjectURL;
});

it('clicks a download link for the text, and releases its address only some seconds later', () => {
  vi.useFakeTimers();
  const blobs: Blob[] = [];
  const revoke = vi.fn();
  urls.createObjectURL = (blob: Blob) => (blobs.push(blob), 'blob:note');
  urls.revokeObjectURL = revoke;
  const clicked: { href: string; download: string; attached: boolean }[] = [];
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    clicked.push({ href: this.href, download: this.download, attached: this.isConnected });
  });

  downloadTextFile('lesson-note-simple-interest.txt', 'SIMPLE INTEREST\n\nₓ');

  expect(clicked).toEqual([{ href: 'blob:note', download: 'lesson-note-simple-interest.txt', attached: true }]);
  expect(blobs[0].type).toBe('text/plain;charset=utf-8');
  expect(blobs[0].size).toBe(new TextEncoder().encode('SIMPLE INTEREST\n\nₓ').length);
  expect(document.querySelector('a')).toBeNull();
  vi.advanceTimersByTime(DOWNLOAD_URL_LIFETIME_MS - 1);
  expect(revoke).not.toHaveBeenCalled();
  vi.advanceTimersByTime(1);
  expect(revoke).toHaveBeenCalledWith('blob:note');
});
