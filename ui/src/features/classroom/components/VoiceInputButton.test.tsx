// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { VoiceInputButton } from './VoiceInputButton';

afterEach(cleanup);

it('without the desktop shell, offers no microphone and says so', async () => {
  render(<VoiceInputButton onTranscript={() => {}} projector={false} />);
  const note = await screen.findByText('Voice unavailable — type instead');
  expect(note.getAttribute('title')).toBe(
    'Voice needs the Whisper engine installed (scripts/setup_voice.sh --with-whisper) and at least 6 GB of free memory.',
  );
  expect(screen.queryByRole('button')).toBeNull();
});
